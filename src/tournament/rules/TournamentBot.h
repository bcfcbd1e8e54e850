#pragma once

#include "engine/time/DateTime.h"

#include <string>

namespace tournament {

/// A simulated opponent, which collects its stars along a curve of its own within a window of the tournament.
struct TournamentBot {
    std::string name;
    int finalScore = 1;
    /// How long after the start it begins to score, and how long before the end it has its final score.
    engine::TimeSpan startInterval;
    engine::TimeSpan endInterval;
    float alpha = 1;
    float beta = 1;

    /// At least 1 from the moment its window opens.
    int GetScore(engine::DateTime start, engine::DateTime end, engine::DateTime current) const;

    bool operator==(const TournamentBot&) const = default;
};

} // namespace tournament
