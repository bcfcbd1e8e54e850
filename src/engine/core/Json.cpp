#include "engine/core/Json.h"

#include <stdexcept>

template class nlohmann::basic_json<nlohmann::ordered_map>;

namespace engine {

Json ParseJson(std::string_view text) {
    constexpr int MAX_DEPTH = 100;
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_DEPTH)
            throw std::runtime_error("the JSON is nested too deeply");
        return true;
    });
}

std::string WriteJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace engine
