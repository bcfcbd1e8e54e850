/*
 * Converts modes to names and back through one table. The enum's value is the index, so the table
 * must keep the enum's order.
 */
#include "foundation/GameMode.h"

#include "foundation/utils/Text.h"

namespace foundation {

std::string_view ModeName(GameMode mode) {
    constexpr std::array<std::string_view, GAME_MODES.size()> NAMES{"basic", "premium", "daily", "weekly"};
    return NAMES.at(static_cast<std::size_t>(mode));
}

GameMode ParseMode(std::string_view text) {
    const std::string word = Utils::NormalizedString(text);
    for (const GameMode mode : GAME_MODES) {
        if (word == ModeName(mode))
            return mode;
    }
    // These two spellings are not in the table, so the loop cannot match them.
    return word == "dailybonus" || word == "dailypuzzle" ? GameMode::DAILY : GameMode::BASIC;
}

} // namespace foundation
