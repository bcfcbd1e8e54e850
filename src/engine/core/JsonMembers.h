#pragma once

#include "engine/core/Json.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The members of one object of a registry, such as {"screens": {...}}, in the order written and with every repeat,
/// which a parsed value would have merged into one. Throws as `ParseJson` does, and when there is no such object.
std::vector<std::pair<std::string, Json>> ReadMembersInOrder(std::string_view text, std::string_view object);

} // namespace engine
