#pragma once

#include <string_view>

namespace content {

inline constexpr int MIN_DIFFICULTY = 1;
inline constexpr int MAX_DIFFICULTY = 10;
inline constexpr std::string_view BASIC_TUTORIAL = "Prefabs/Tutorials/Basic";
inline constexpr std::string_view DECOY_TUTORIAL = "Prefabs/Tutorials/Decoy";

/// What one level is to ask of the player.
struct Challenge {
    /// Real pieces.
    int pieceCount = 2;
    bool decoy = false;
    std::string_view tutorial = {};

    /// The size of board that suits it.
    int cellCount() const;
};

/// The difficulty of the world in a row of the map: it rises quickly at first, then slowly.
int GetMapDifficulty(int row);

/// Later levels of a world have more pieces and more often a decoy, and harder worlds have more of both.
Challenge GetChallenge(int difficulty, int levelIndex, int levelCount);

/// A level of the opening world. Every player finishes that before any other, so it holds both tutorials: dragging in
/// its first level, and the first decoy in its last.
Challenge GetOpeningChallenge(int levelIndex, int levelCount);

/// A day of a weekly puzzle, whose board is given.
Challenge GetWeeklyChallenge(int cellCount);

} // namespace content
