#pragma once

#include "support/TestGame.h"

namespace journeys {

/// A point in a player's life from which a monkey starts.
struct SavedGame {
    std::string name;
    support::GameSetup setup;
    /// Whether the game, once it has settled, is what the name says.
    std::function<bool()> holds = [] { return true; };

    /// Throws unless the game that was started with `setup` comes to that.
    void Enter(support::TestGame& game) const { game.WaitUntil(holds, name); }
};

inline void PrintTo(const SavedGame& game, std::ostream* stream) {
    *stream << game.name;
}

std::vector<SavedGame> SavedGames();

} // namespace journeys
