#pragma once

#include "support/TestGame.h"

// Steps that many tests take on the game screen.
namespace support {

/// Runs frames until the button could be tapped and has come to rest, then taps it.
void TapWhenReady(TestGame& game, std::string_view button);
/// Runs frames until the game screen takes the player's moves.
void WaitForPlay(TestGame& game);
/// Goes straight to a level, from whatever screen shows, downloading its world if need be.
void OpenLevel(TestGame& game, foundation::GameMode mode, std::string_view worldID, int index);
/// Plays the level on show up to and including "ButtonNext". It takes the hint of the hint tutorial, and declines
/// the video of a coin reward.
void WinLevel(TestGame& game);
/// Sits through the rewarded video that has just been asked for, and closes it.
void WatchVideo(TestGame& game);

} // namespace support
