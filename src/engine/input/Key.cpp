/*
 * Turns a key's name into its enum value by its place in a table.
 */
#include "engine/input/Key.h"

#include <algorithm>
#include <array>

namespace engine {

std::optional<Key> ParseKey(std::string_view name) {
    // The names stand in the enumerators' order, as the index becomes the value: "PageUp" at 10 is
    // PAGE_UP.
    constexpr std::array<std::string_view, KEY_COUNT> NAMES{
        "Escape",   "Return", "Backspace", "Delete", "Home", "End", "Left", "Right", "Up", "Down", "PageUp",
        "PageDown", "0",      "1",         "2",      "3",    "4",   "5",    "6",     "7",  "8",    "9"};
    const auto found = std::ranges::find(NAMES, name);
    if (found == NAMES.end())
        return std::nullopt;
    return static_cast<Key>(found - NAMES.begin());
}

} // namespace engine
