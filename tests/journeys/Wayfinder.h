#pragma once

#include "drive/Driver.h"
#include "engine/core/Random.h"

namespace journeys {

/// The buttons and other controls that are shown and would react, whether or not something covers them.
std::vector<engine::SceneObject*> UsableControls();
/// Whether the game screen takes the player's moves, with nothing over it.
bool IsLevelInPlay();

/// A player who finds the way on from wherever the game stands, by ordinary input alone. Throws when there is none.
class Wayfinder {
public:
    explicit Wayfinder(drive::Driver& game) : m_game(game) {}

    /// Closes, declines or sits through whatever is in the way, until the world map waits for the player.
    void GoToMap();
    /// The same until a level is in play, which it picks on the map if it comes by there.
    void StartLevel(const std::function<void()>& onMap = {});

private:
    void Repeat(const std::function<void()>& move, const std::function<bool()>& arrived, std::string_view goal);
    void MoveOn();
    void TapOpenWorld();

    drive::Driver& m_game;
    engine::Random m_random;
};

} // namespace journeys
