#include "engine/core/JsonMembers.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

std::vector<std::pair<std::string, Json>> ReadMembersInOrder(std::string_view text, std::string_view object) {
    using Event = Json::parse_event_t;
    // Depth 1 holds the keys of the top-level object, depth 2 those of the object asked for.
    constexpr int MEMBER_DEPTH = 2;
    std::vector<std::pair<std::string, Json>> members;
    std::string outerKey;
    std::string memberKey;
    const Json parsed = ParseJson(text);
    if (!parsed.is_object() || !parsed.contains(object) || !parsed.at(object).is_object())
        throw std::runtime_error(fmt::format("there is no object \"{}\"", object));

    // The first reading has checked the text; this one only watches the members go by.
    [[maybe_unused]] const Json again = Json::parse(text, [&](int depth, Event event, Json& value) {
        if (event == Event::key && depth == MEMBER_DEPTH - 1)
            outerKey = value.get<std::string>();
        if (outerKey != object)
            return true;
        if (event == Event::key && depth == MEMBER_DEPTH)
            memberKey = value.get<std::string>();
        const bool ended = event == Event::value || event == Event::object_end || event == Event::array_end;
        if (ended && depth == MEMBER_DEPTH)
            members.emplace_back(memberKey, value);
        return true;
    });
    return members;
}

} // namespace engine
