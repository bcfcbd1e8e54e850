/*
 * Prepares a game in which the weekly puzzle is within reach, opens its screen and reports the
 * board as text. The set-up writes progress into the profile and fixes the unlock threshold, price
 * and reward, so that tests do not hang on the shipped values. The constructor ends on the world
 * selection, and the weekly screen has to be opened before its board is read.
 */
#include "support/WeeklyGame.h"

#include "meta/weekly/WeeklyPuzzlePieceVisual.h"
#include "puzzle/records/WeeklyBoard.h"
#include "support/Playing.h"
#include "ui/menus/ScreenManager.h"

namespace support {

using namespace foundation;
using namespace meta;
using puzzle::WeeklyBoard::LEVELS_PER_WEEK;

namespace {

GameSetup WeeklySetup(std::string time, std::map<std::string, int> daysSolved) {
    const auto prepare = [daysSolved = std::move(daysSolved)](Profile& profile) {
        using enum ProfileProgress::Status;
        profile.player().hintsUsed = 1;
        profile.progress()[GameMode::BASIC].GetOrAdd("gettingStarted") = {UNLOCKED, 3};
        // The 3 stars just meet the unlock threshold of 3 set below, and the 100 coins pay for two
        // levels at 40 each, with 20 left over.
        profile.player().SetLevelsCompleted(3);
        profile.player().SetStars(3);
        profile.player().SetCoins(100);
        // A week with fewer days than LEVELS_PER_WEEK counts as unlocked, even with 0 days solved;
        // one that reaches the number counts as completed.
        for (const auto& [week, days] : daysSolved)
            profile.progress()[GameMode::WEEKLY].GetOrAdd(week) = {days < LEVELS_PER_WEEK ? UNLOCKED : COMPLETED, days};
    };
    return {.profile = prepare,
            .config = {{"weeklyPuzzle.unlockStarThreshold", 3},
                       {"weeklyPuzzle.levelUnlockPrice", 40},
                       {"weeklyPuzzle.coinReward", 300}},
            .time = std::move(time)};
}

} // namespace

WeeklyGame::WeeklyGame(std::string time, std::map<std::string, int> daysSolved)
    : TestGame(WeeklySetup(std::move(time), std::move(daysSolved))) {
    WaitForScreen("worldSelection");
    Wait(1);
}

void WeeklyGame::OpenWeekly() {
    ui::ScreenManager::instance().SetScreen("weeklyPuzzle");
    WaitUntilWeeklyIsIdle();
}

void WeeklyGame::WaitUntilWeeklyIsIdle() {
    WaitForScreen("weeklyPuzzle");
    WaitUntil([this] { return screen().state() == WeeklyPuzzleScreen::State::IDLE; }, "the weekly screen to be idle");
    Wait(0.5);
}

void WeeklyGame::WinLevel() {
    // The namespace is needed: inside the class the plain name finds this method, which hides the
    // free function.
    support::WinLevel(*this);
    WaitForScreen("weeklyPuzzle");
}

WeeklyPuzzleScreen& WeeklyGame::screen() const {
    return dynamic_cast<WeeklyPuzzleScreen&>(*ui::ScreenManager::instance().GetScreen("weeklyPuzzle"));
}

WeeklyPuzzleBoardVisual& WeeklyGame::board() const {
    return screen().object().Get<WeeklyPuzzleBoardVisual>("BoardVisual");
}

std::string WeeklyGame::regions() const {
    // The piece's state, taken as a number, picks the letter: 0 gives a dot, 2 gives A, and 5 to
    // 11 all give a tilde. A higher state makes at() throw. A day without a piece adds no letter,
    // so the text can be shorter than the week.
    constexpr std::string_view LETTERS = ".pARC~~~~~~~";
    std::string letters;
    for (int day = 0; day < LEVELS_PER_WEEK; ++day) {
        if (const WeeklyPuzzlePieceVisual* piece = board().GetPiece(day))
            letters += LETTERS.at(static_cast<std::size_t>(piece->state()));
    }
    return letters;
}

} // namespace support
