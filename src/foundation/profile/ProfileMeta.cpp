/*
 * Stamps the profile with its times of making and last saving, and lists what is stored with them.
 */
#include "foundation/profile/ProfileMeta.h"

#include "engine/Runtime.h"
#include "engine/time/Clock.h"

namespace foundation {

using namespace engine;

ProfileMeta::ProfileMeta() : m_createdTimestamp(runtime().clock().utcNow()), m_modifiedTimestamp(m_createdTimestamp) {}

Json ProfileMeta::Save(DateTime timestamp) {
    // Set before the base class reads the fields, or the file would carry the previous save's
    // time.
    m_modifiedTimestamp = timestamp;
    return ProfileRecord::Save(timestamp);
}

auto ProfileMeta::fields() -> std::vector<Field> {
    return {{"sessions", &sessions},
            {"createdTimestamp", &m_createdTimestamp},
            {"modifiedTimestamp", &m_modifiedTimestamp},
            {"damagedCopy", &damagedCopy}};
}

} // namespace foundation
