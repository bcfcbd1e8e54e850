#pragma once

#include <string>

namespace drive {

/// Where the player is and what they own. What does not exist yet, or not now, is empty.
struct GameState {
    std::string screen;
    std::string popup;
    int stars = 0;
    int coins = 0;
    std::string mode;
    std::string world;
    /// The index within the world.
    int level = 0;
    /// Whether the busy overlay or a full-screen ad covers the game.
    bool busy = false;
};

/// Of the running game, at any moment of its life.
GameState ReadGameState();

} // namespace drive
