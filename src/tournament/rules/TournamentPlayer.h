#pragma once

#include "engine/time/DateTime.h"

#include <string>

namespace tournament {

/// One row of the standings.
struct TournamentPlayer {
    std::string name;
    int score = 0;
    /// From 0.
    int rank = 0;
    int coinReward = 0;
    engine::DateTime joinTime;
    bool isUser = false;

    /// Negative when this row stands above the other. The user wins every tie.
    int CompareTo(const TournamentPlayer& other) const;
};

} // namespace tournament
