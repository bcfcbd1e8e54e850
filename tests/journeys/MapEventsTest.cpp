/*
 * Plays the map's daily puzzle and its tournament as a player would, with the clock moved by hand.
 * The steps of each test build on one another: a won level, a moved clock or a closed popup is
 * what makes the next button or popup due, so they cannot be reordered. The daily test goes
 * through its three medals by way of one helper that plays a level and measures its gift; the
 * tournament test walks from the waiting popup to the claim, and ends with a time server that
 * cannot be reached.
 */
#include "platform/Deployment.h"
#include "support/LogWatch.h"
#include "support/MapGame.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace foundation;
using support::MapGame;

/// From the moment the daily level was asked for. Gives the coins of its gift.
int WinMedal(MapGame& game, std::string_view medal, int level) {
    // The tap before the call merely asks for the level, so its world and number can be read once
    // the game screen is there.
    game.WaitForScreen("game");
    EXPECT_EQ(game.state().world, medal);
    EXPECT_EQ(game.state().level, level);
    WinLevel(game);
    // Read after the win and before the gift, so that coins from the win itself stay out of the
    // result.
    const int coins = game.state().coins;
    game.TakeGift();
    game.WaitForIdleMap();
    return game.state().coins - coins;
}

TEST(DailyJourney, TheHandLeadsToBronzeSilverComesByVideoGoldByWaitingAndMidnightStartsOver) {
    MapGame game({.config = {{"dailyPuzzle.unlockStarThreshold", 7}}});
    EXPECT_FALSE(game.IsInteractable("ButtonDailyPuzzle"));
    EXPECT_THAT(game.TextOf("ButtonDailyPuzzle/StatusText"), testing::EndsWith(">7"));
    game.Tap("pets1");
    WinLevel(game);
    game.WaitUntil([&] { return game.HandPointsAt("ButtonDailyPuzzle"); }, "the hand");
    game.Tap("ButtonDailyPuzzle");
    EXPECT_EQ(WinMedal(game, "bronze", 0), 20);

    EXPECT_TRUE(game.Find("MedalSilver"));
    // Leaves the seconds open: anything from 0:29:00 to 0:29:59 passes, so the frames since the
    // win do not matter.
    EXPECT_THAT(game.TextOf("ButtonDailyPuzzle/TimerText"), testing::StartsWith("0:29:"));
    game.Tap("ButtonDailyPuzzle");
    // One second in, the video is closed early. The wait after it gives a wrongly granted level
    // time to open, which a check made at once would miss.
    game.Wait(1);
    game.Tap("ButtonAdClose");
    game.Wait(1.5);
    EXPECT_EQ(game.state().screen, "worldSelection") << "a skipped video earns nothing";
    game.Tap("ButtonDailyPuzzle");
    WatchVideo(game);
    EXPECT_EQ(game.Events("adStarted").back()["adName"], "dailyPuzzleTimer");
    EXPECT_EQ(WinMedal(game, "silver", 0), 35);

    game.SetTime("2027-01-04T12:00:00");
    game.Step();
    EXPECT_TRUE(game.Find("PlayContainer"));
    game.Tap("ButtonDailyPuzzle");
    EXPECT_EQ(WinMedal(game, "gold", 0), 60);

    // With gold won, the button is dead for the last second of the day. Waiting 1.1 seconds
    // crosses midnight by a tenth, and bronze returns with level 1 instead of 0.
    game.SetTime("2027-01-04T23:59:59");
    game.Step();
    EXPECT_FALSE(game.IsInteractable("ButtonDailyPuzzle"));
    game.Wait(1.1);
    EXPECT_TRUE(game.Find("MedalBronze"));
    game.Tap("ButtonDailyPuzzle");
    EXPECT_EQ(WinMedal(game, "bronze", 1), 20);
}

TEST(TournamentJourney, EachOfItsPopupsOpensFromTheMap) {
    MapGame game({.config = {{"tournament.unlockStarThreshold", 1}, {"tournament.defaultCoinReward", 10}}});
    EXPECT_FALSE(game.Get("Viewport").worldRect().Overlaps(game.Get("ButtonTournament").worldRect()));
    game.Tap("ButtonTournament");
    game.Answer("tournamentPending", "ButtonConfirm");

    // The qualified call runs TestGame's own Restart, past any that MapGame declares.
    game.SetTime("2027-01-04T14:00:00");
    game.TestGame::Restart();
    game.WaitUntil([&] { return game.HandPointsAt("ButtonTournament"); }, "the hand");
    game.Tap("ButtonTournament");
    game.Answer("tournamentStarted", "ButtonPlay");
    WinLevel(game);

    game.Answer("tournamentNickname", "NicknameInput");
    game.Type("Robin");
    game.Tap("ButtonConfirm");
    game.Answer("tournamentList", "ButtonClose");
    game.Tap("ButtonTournament");
    game.Answer("tournamentList", "ButtonClose");

    game.ReturnAt("2027-01-07T19:00:00");
    // Taken after the return and before the claim, so that the later comparison sees the claim's
    // coins alone.
    const int coins = game.state().coins;
    game.Answer("tournamentClaim", "ButtonClaim");
    game.WaitUntil([&] { return game.state().popup.empty(); }, "the claim's end");
    EXPECT_GT(game.state().coins, coins);

    // The warning is allowed before the address changes, because the failing request to port 1 of
    // this machine is expected to log it.
    support::AllowWarning("[OnlineTimeManager]");
    Shared<platform::Deployment>().timeServer = "http://127.0.0.1:1";
    game.ReturnAt("2027-01-07T19:01:00");
    game.Tap("ButtonTournament");
    game.WaitForPopup("tournamentOffline");
}

} // namespace
