#pragma once

#include <array>
#include <string_view>

namespace foundation {

/// The kind of a world. It keys the catalogues and the player's progress.
enum class GameMode { BASIC, PREMIUM, DAILY, WEEKLY };

inline constexpr std::array GAME_MODES{GameMode::BASIC, GameMode::PREMIUM, GameMode::DAILY, GameMode::WEEKLY};

/// "basic", "premium", "daily" or "weekly".
std::string_view ModeName(GameMode mode);
/// Whatever names no mode gives BASIC.
GameMode ParseMode(std::string_view text);

} // namespace foundation
