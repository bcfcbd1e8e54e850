#pragma once

namespace puzzle {

/// The counters of one attempt at a level.
struct LevelStats {
    /// Pieces placed on the board.
    int moves = 0;
    int hintsUsed = 0;
    int resets = 0;
    /// Seconds of play.
    float duration = 0;
    bool previouslyCompleted = false;

    void Reset() { *this = {}; }
};

} // namespace puzzle
