/*
 * Turns profile entries into JSON and back. A whole entry missing from the file gets its defaults,
 * while an entry that is present has every field overwritten. A `ProfileRecord` does both jobs
 * through the one list its subclass returns from `fields()`, whose pointers lead straight into the
 * live object.
 */
#include "foundation/profile/ProfileEntry.h"

#include "foundation/config/JSONUtils.h"

namespace foundation {

using namespace engine;
using namespace JSONUtils;

namespace {

struct FieldReader {
    const Json& value;

    void operator()(int* field) const { *field = AsInt(value); }
    void operator()(float* field) const { *field = AsFloat(value); }
    void operator()(bool* field) const { *field = AsBool(value); }
    void operator()(std::string* field) const { *field = AsText(value); }
    void operator()(DateTime* field) const { *field = DecodeDate(value); }
};

struct FieldWriter {
    // For a date the overload below wins, since a plain function is preferred to a template that
    // matches equally well.
    Json operator()(auto* field) const { return *field; }
    Json operator()(DateTime* field) const { return EncodeDate(*field); }
};

} // namespace

void ProfileEntry::LoadEach(std::span<ProfileEntry* const> entries, const Json& data) {
    for (ProfileEntry* entry : entries) {
        // A member stored as null counts as absent too, so it resets the entry instead of zeroing
        // its fields.
        if (const Json& member = Member(data, entry->key()); member.is_null())
            entry->Reset();
        else
            entry->Load(member);
    }
}

void ProfileEntry::SaveEach(std::span<ProfileEntry* const> entries, DateTime timestamp, Json& data) {
    // Growing the object would copy every member, since its keys are constant.
    data.get_ref<Json::object_t&>().reserve(data.size() + entries.size());
    for (ProfileEntry* entry : entries)
        data[std::string(entry->key())] = entry->Save(timestamp);
}

void ProfileRecord::Load(const Json& data) {
    for (const Field& field : fields())
        std::visit(FieldReader{Member(data, field.key)}, field.value);
}

Json ProfileRecord::Save(DateTime) {
    Json data = Json::object();
    for (const Field& field : fields())
        data[std::string(field.key)] = std::visit(FieldWriter(), field.value);
    return data;
}

} // namespace foundation
