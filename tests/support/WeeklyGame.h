#pragma once

#include "meta/weekly/WeeklyPuzzleScreen.h"
#include "support/TestGame.h"

#include <map>

namespace support {

/// A game in which the weekly puzzle is unlocked, costs 40 coins a level and pays 300, and no interstitial intrudes.
/// The player has 100 coins.
class WeeklyGame : public TestGame {
public:
    /// `daysSolved` has the progress of weeks by their ids.
    explicit WeeklyGame(std::string time, std::map<std::string, int> daysSolved = {});

    /// Shows the weekly screen on top of whichever shows, and waits until it is idle.
    void OpenWeekly();
    void WaitUntilWeeklyIsIdle();
    /// Solves the level that was started, and leaves it for the weekly screen.
    void WinLevel();

    meta::WeeklyPuzzleScreen& screen() const;
    meta::WeeklyPuzzleBoardVisual& board() const;
    /// A letter a day: "." hidden, "p" potential, "A" active, "R" revealed, "C" complete, "~" animating.
    std::string regions() const;
};

} // namespace support
