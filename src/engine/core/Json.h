#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace engine {

/// A JSON value whose members keep their order.
using Json = nlohmann::ordered_json;

/// Throws on malformed text, and on nesting so deep that copying or writing the value could exhaust the stack. Takes
/// time in proportion to the text. When a key repeats in an object, the last value given wins.
Json ParseJson(std::string_view text);

/// Compact unless an indent is given. Invalid UTF-8 is replaced, so this never throws.
std::string WriteJson(const Json& value, int indent = -1);

} // namespace engine

// Compiled once, in Json.cpp, rather than in every file that touches a value.
extern template class nlohmann::basic_json<nlohmann::ordered_map>;
