/*
 * Plays the weekly puzzle from one Monday morning to the start of the next Monday, through missed
 * days, the final reward, the album and sharing. The steps are fixture methods that share one game
 * and must run in order, since each relies on the clock, board and screen the last one left. The
 * board is compared as seven letters that fill from the left with each win: R for a region already
 * won, A for one that can be won now, a dot for one not open yet, and C throughout once the week
 * is complete.
 */
#include "engine/io/ImageCodec.h"
#include "platform/shell/Shell.h"
#include "support/AnalyticsRecorder.h"
#include "support/Playing.h"
#include "support/WeeklyGame.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using testing::HasSubstr;
using enum meta::WeeklyPuzzleScreen::Mode;

/// The week from Monday 28 December 2026 to Sunday 3 January 2027.
struct WeeklyJourney : testing::Test {
    /// Wins the level that was just started, and waits for its region to be revealed.
    void WinAndExpect(std::string_view regions, meta::WeeklyPuzzleScreen::Mode mode) {
        game.WinLevel();
        game.Wait(0.3);
        // The reveal has to be seen running first. The wait for idle alone would also pass if the
        // region had appeared without any animation.
        EXPECT_TRUE(game.board().animating()) << regions;
        game.WaitUntilWeeklyIsIdle();
        EXPECT_EQ(game.regions(), regions);
        EXPECT_EQ(game.screen().mode(), mode) << regions;
    }

    // However many days were missed, the screen must offer the current day first; the missed one
    // only shows up after that level is won.
    void ComeBackAt(std::string_view time) {
        game.SetTime(time);
        game.Wait(0.1);
        EXPECT_EQ(game.screen().mode(), CURRENT_DAY_AVAILABLE) << time;
    }

    void PlayMondayAndWaitForMidnight() {
        game.Tap("ButtonWeeklyPuzzle");
        game.WaitUntilWeeklyIsIdle();
        EXPECT_THAT(game.TextOf("TitleText"), HasSubstr("Day 1/7"));
        EXPECT_EQ(game.regions(), "A......");
        EXPECT_FALSE(game.Find("ButtonAlbum"));
        game.Tap("ButtonPlay");
        WinAndExpect("R......", NONE_AVAILABLE);

        // Two seconds before midnight, a wait of 0.5 leaves 1.5, shown as 00:00:01. Another 1.6
        // makes 2.1 in all, so the day changes while the screen stays open.
        game.SetTime("2026-12-28T23:59:58");
        game.Wait(0.5);
        EXPECT_EQ(game.TextOf("NoneAvailableTimer"), "00:00:01");
        game.Wait(1.6);
        EXPECT_THAT(game.TextOf("TitleText"), HasSubstr("Day 2/7"));
        EXPECT_EQ(game.regions(), "RA.....");
        game.Tap("ButtonPlay");
        WinAndExpect("RR.....", NONE_AVAILABLE);
    }

    void MissWednesdayAndCatchUpWithCoins() {
        ComeBackAt("2026-12-31T18:00:00");
        game.Tap("ButtonPlay");
        // Thursday is the fourth day and two levels were won before it. This win fills the third
        // region, not the fourth, and the missed day stays open as an A: three won and one open
        // make four.
        WinAndExpect("RRRA...", OTHER_DAYS_AVAILABLE);
        const int coins = game.state().coins;
        // Cleared so that the first transaction found below belongs to this purchase.
        analytics.Clear();
        game.Tap("ButtonPlayCoins");
        EXPECT_EQ(game.state().coins, coins - 40);
        EXPECT_EQ(analytics.Named("transaction").at(0).at("received"), "1 weeklyLevel 3");
        WinAndExpect("RRRR...", NONE_AVAILABLE);
    }

    void MissFridayAndCatchUpWithAVideo() {
        ComeBackAt("2027-01-02T10:00:00");
        game.Tap("ButtonPlay");
        // Saturday is the sixth day: five regions are won now, and the sixth stands open for the
        // missed Friday.
        WinAndExpect("RRRRRA.", OTHER_DAYS_AVAILABLE);
        const int coins = game.state().coins;
        analytics.Clear();
        game.Tap("ButtonPlayRewardedVideo");
        support::WatchVideo(game);
        // The video takes the place of the 40 coins, so the balance must not move.
        EXPECT_EQ(game.state().coins, coins);
        EXPECT_EQ(analytics.Named("adStarted").at(0).at("adName"), "unlockWeekly");
        WinAndExpect("RRRRRR.", NONE_AVAILABLE);
    }

    void FinishOnSundayAndClaim() {
        ComeBackAt("2027-01-03T20:00:00");
        game.Tap("ButtonPlay");
        game.WinLevel();
        // Read after the win and before the claim, so that the difference below is the weekly
        // reward alone.
        const int coins = game.state().coins;
        game.WaitUntil([&] { return game.CanTap("ButtonClaim"); });
        EXPECT_EQ(game.TextOf("CoinElement/Value"), "300");
        EXPECT_EQ(game.regions(), "CCCCCCC");
        // The claim has to outlast both the key and the album button, since the lines below still
        // need its button and its 300 coins.
        game.Key("Escape");
        game.Tap("ButtonAlbum");

        // The position is kept so that the second tap lands on the same spot whatever the first
        // one did to the button. The reward must be paid once: 300, not 600.
        const Vec2 button = game.Get("ButtonClaim").worldPosition();
        game.TapAt(button);
        game.TapAt(button);
        EXPECT_EQ(game.state().coins, coins + 300);
        // The balance is credited at once, while the counter still shows the old sum and catches
        // up within the wait that follows.
        EXPECT_EQ(game.TextOf("CoinContainer/CounterText"), std::to_string(coins));
        game.Wait(1.4);
        EXPECT_EQ(game.TextOf("CoinContainer/CounterText"), std::to_string(coins + 300));
    }

    void FollowThePictureIntoTheAlbum() {
        auto& flight = game.Get("BoardAnimation").Require<meta::WeeklyPuzzleBoardCompleteAnimation>();
        game.WaitUntil([&] { return flight.done(); });
        EXPECT_LT(glm::distance(flight.object().worldPosition(), game.Get("ButtonAlbum").worldPosition()), 1);
        game.WaitForScreen("weeklyPuzzleAlbum");
        // The picture is not there as soon as the album opens; it has to appear during the next
        // wait.
        EXPECT_FALSE(game.Find("Polaroid202653"));
        game.Wait(1.3);
        // By ISO weeks, the week that starts on 28 December 2026 is week 53 of 2026, even though
        // the claim was made in January 2027.
        EXPECT_EQ(game.TextOf("Polaroid202653/WeekText"), "Week 53, 2026");
    }

    void Share() {
        std::string opened;
        const auto watching = Shared<platform::Shell>().OnOpened.Subscribe([&](const auto& file) { opened = file; });
        game.Tap("ButtonShareAndroid");
        const Bitmap shared = DecodeImage(ReadFile(opened));
        const auto thumbnail = game.Get("Polaroid202653/Image").Require<RawImage>().texture()->pixels();
        // Pixels can only be compared by position if the sizes agree, so a mismatch stops the step
        // here.
        ASSERT_EQ(shared.size(), thumbnail->size());
        // One equal pixel points to the same picture, while the inequality below shows that
        // something was drawn on it.
        EXPECT_EQ(shared.at(200, 200), thumbnail->at(200, 200));
        EXPECT_FALSE(shared == *thumbnail) << "it bears no watermark";
    }

    // Members are initialised in this order, so the game exists before the recorder is attached.
    support::WeeklyGame game{"2026-12-28T09:00:00"};
    support::AnalyticsRecorder& analytics = support::AnalyticsRecorder::Attach();
};

TEST_F(WeeklyJourney, AWholeWeekAcrossTheYearsEndGoesIntoTheAlbum) {
    PlayMondayAndWaitForMidnight();
    MissWednesdayAndCatchUpWithCoins();
    MissFridayAndCatchUpWithAVideo();
    FinishOnSundayAndClaim();
    FollowThePictureIntoTheAlbum();
    Share();

    game.Tap("ButtonBack");
    game.WaitUntilWeeklyIsIdle();
    EXPECT_EQ(game.TextOf("NoneAvailableCaption"), "Next picture in");
    EXPECT_TRUE(game.Find("BoardVisual"));
    // The new week starts at midnight sharp, with one open region and nothing carried over from
    // the finished board.
    ComeBackAt("2027-01-04T00:00:00");
    EXPECT_EQ(game.regions(), "A......");

    const int coins = game.state().coins;
    game.Restart();
    EXPECT_EQ(game.state().coins, coins);
    // The finished week keeps its own record, with all seven levels counted, after the next week
    // has begun and the game has restarted.
    EXPECT_EQ(game.profile().progress().GetWorld(foundation::GameMode::WEEKLY, "2026-W53").level, 7);
}

} // namespace
