#include "engine/core/Json.h"

#include <iterator>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

template class nlohmann::basic_json<nlohmann::ordered_map>;

namespace engine {

namespace {

constexpr std::size_t MAX_DEPTH = 100;

/// Builds the value as the parser reads it. An ordered object finds a key by walking its members, which made a large
/// object cost time by the square of its size, so each open object keeps an index of its keys beside it. A key that
/// repeats is read as if it had been given only the last time: its earlier member is dropped as the object closes,
/// in one pass however many there are.
class Builder {
public:
    Json TakeRoot() { return std::move(m_root); }

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(value); }
    bool string(Json::string_t& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_object() {
        if (m_open.back().repeated)
            DropRepeated(m_open.back().value->get_ref<Json::object_t&>());
        return Close();
    }
    bool end_array() { return Close(); }

    bool key(Json::string_t& key) {
        Container& open = m_open.back();
        auto& members = open.value->get_ref<Json::object_t&>();
        const auto [known, added] = open.keys.try_emplace(key, members.size());
        if (!added) {
            Member(members, known->second) = Json(Json::value_t::discarded);
            known->second = members.size();
            open.repeated = true;
        }
        m_member = &members.Container::emplace_back(std::move(key), nullptr).second;
        return true;
    }

    [[noreturn]] bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        // Rethrown as the type that the library's own parser throws.
        switch (error.id / 100) {
        case 1: throw static_cast<const Json::parse_error&>(error);
        case 4: throw static_cast<const Json::out_of_range&>(error);
        default: throw std::runtime_error(error.what());
        }
    }

private:
    struct Container {
        Json* value;
        /// Only for an object: where each key sits among its members.
        std::unordered_map<std::string, std::size_t> keys;
        bool repeated = false;
    };

    static Json& Member(Json::object_t& members, std::size_t index) {
        return std::next(members.begin(), static_cast<std::ptrdiff_t>(index))->second;
    }

    /// The parser never gives a discarded value, so those mark the members that a later one replaced.
    static void DropRepeated(Json::object_t& members) {
        Json::object_t kept;
        kept.reserve(members.size());
        for (auto& [key, value] : members) {
            if (!value.is_discarded())
                kept.Container::emplace_back(key, std::move(value));
        }
        members = std::move(kept);
    }

    Json* Place(Json value) {
        if (m_open.empty()) {
            m_root = std::move(value);
            return &m_root;
        }
        Json& container = *m_open.back().value;
        if (container.is_array())
            return &container.get_ref<Json::array_t&>().emplace_back(std::move(value));
        // The member was added by its key.
        *m_member = std::move(value);
        return m_member;
    }

    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json::value_t type) {
        if (m_open.size() >= MAX_DEPTH)
            throw std::runtime_error("the JSON is nested too deeply");
        // A container's address holds while it is open, since its parent grows only once it is closed.
        m_open.push_back({Place(Json(type)), {}});
        return true;
    }

    bool Close() {
        m_open.pop_back();
        return true;
    }

    Json m_root;
    std::vector<Container> m_open;
    Json* m_member = nullptr;
};

} // namespace

Json ParseJson(std::string_view text) {
    Builder builder;
    Json::sax_parse(text, &builder);
    return builder.TakeRoot();
}

std::string WriteJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace engine
