/*
 * Checks the panels that follow a win: the coin bar, the completion panel with its buttons, and
 * the gift panel. The main concern is money, since a reward must be paid exactly once whether the
 * player waits, taps early, skips the video or quits. Two tests therefore repeat the whole
 * sequence and interrupt it a few frames later each time until the interruption lands in the state
 * that waits for input. Payment is measured through the coin balance and compared with the amounts
 * the panels display.
 */
#include "puzzle/board/Board.h"
#include "puzzle/panels/CoinBarStep.h"
#include "puzzle/panels/GiftPanel.h"
#include "puzzle/panels/LevelCompleteButtons.h"
#include "puzzle/panels/LevelCompletePanel.h"
#include "puzzle/screen/ScreenGame.h"
#include "puzzle/worlds/LevelManager.h"

#include <gmock/gmock.h>

#include <set>

using namespace engine;
using namespace puzzle;
using namespace support;
using testing::ElementsAre;

namespace {

/// Winning the level of index 1 fills the bar.
Json ShortBar() {
    return {{"game.coinReward.interval", 2}};
}

/// On the picture, where a tap could also pull a piece out of it.
constexpr Vec2 SKIP_POINT{540, 1200};
/// Shorter than the briefest step of any of the animations.
constexpr int SKIP_STRIDE = 5;

} // namespace

// The completed count already includes the new win when the bar advances, so 5 of 5 runs from 4 to
// 5 and fills, and 11 of 5 starts over from 0 to 1. Without a new win the bar rests at the
// remainder, 0 for 10 and 4 for 4. An interval of zero or less leaves it empty.
TEST(CoinBarStep, CountsFirstCompletionsUpToTheInterval) {
    struct Case {
        int completed, interval;
        bool advances;
        int from, to;
        bool fills;
    };
    for (const Case& c : {Case{1, 5, true, 0, 1, false}, Case{5, 5, true, 4, 5, true}, Case{11, 5, true, 0, 1, false},
                          Case{10, 5, false, 0, 0, false}, Case{4, 5, false, 4, 4, false}, Case{3, 1, true, 0, 1, true},
                          Case{3, 0, true, 0, 0, false}, Case{3, -3, true, 0, 0, false}}) {
        const auto step = CoinBarStep::After(c.completed, c.interval, c.advances);
        EXPECT_EQ(std::tuple(step.from, step.to, step.fillsBar()), std::tuple(c.from, c.to, c.fills))
            << c.completed << " of " << c.interval;
    }
}

TEST(LevelCompletePanel, ATapAtAnyMomentPaysOnceAndLeadsOn) {
    using State = LevelCompletePanel::State;
    ScreenGame game(1, ShortBar());
    const auto& panel = game.the<LevelCompletePanel>();
    std::set<State> tappedIn;
    // Each pass taps 5 frames later into the celebration, until the tap finds the coin offer
    // already waiting.
    for (int frames = 0; !tappedIn.contains(State::WAITING_FOR_INPUT_COIN); frames += SKIP_STRIDE) {
        SCOPED_TRACE(frames);
        // Puts the coins and the progress back, so each pass is a first win and earned() counts
        // that pass alone.
        game.Open(1);
        game.Solve();
        game.Step(frames);
        // Noted before the tap, which moves the panel on.
        tappedIn.insert(panel.state());
        game.TapAt(SKIP_POINT);
        game.Wait(0.3);
        ASSERT_EQ(panel.state(), State::WAITING_FOR_INPUT_COIN);
        ASSERT_EQ(game.TextOf("CoinRewardValueText"), "50");
        ASSERT_EQ(game.TextOf("StarContainer"), "2");

        // The stride is odd, so passes alternate: watch at 0, decline at 5, watch at 10.
        const bool watches = frames % 2 == 0;
        game.Tap(watches ? "ButtonCoinMultiplyConfirm" : "ButtonCoinMultiplyCancel");
        if (watches)
            WatchVideo(game);
        // The payout is interrupted after the same number of frames as the celebration was.
        game.Step(frames);
        game.TapAt(SKIP_POINT);
        ASSERT_EQ(panel.state(), State::WAITING_FOR_INPUT_NEXT);
        ASSERT_TRUE(game.CanTap("ButtonNext"));
        ASSERT_EQ(game.earned(), watches ? 100 : 50);
        ASSERT_EQ(game.TextOf("CoinContainer"), std::to_string(game.state().coins));
        // The skipping taps hit the picture, and none of them may pull a piece out of it.
        ASSERT_TRUE(game.the<Level>().IsSolved());
    }
    EXPECT_EQ(tappedIn.size(), 9) << "from the victory to the offer, no state was missed";
}

TEST(LevelCompletePanel, TappingWithoutPauseNeverGetsItStuck) {
    ScreenGame game(1);
    game.Solve();
    for (int i = 0; i < 10; ++i)
        game.TapAt(SKIP_POINT);
    // With one level won before and no interval configured, the bar must already show its final
    // count.
    EXPECT_EQ(game.TextOf("CoinRewardProgressText"), "2/5");
    game.Tap("ButtonNext");
    // Taps go on through the change of level, where they could reach either the closing panel or
    // the new board.
    for (int i = 0; i < 60; ++i)
        game.TapAt(SKIP_POINT);
    WaitForPlay(game);
    EXPECT_EQ(game.state().level, 2);
    EXPECT_FALSE(game.Find("ButtonNext"));
}

TEST(LevelCompletePanel, NextHandsOverBeforeThePanelFades) {
    using State = LevelCompletePanel::State;
    ScreenGame game(1);
    auto& panel = game.the<LevelCompletePanel>();
    game.Solve();
    game.WaitUntil([&] { return game.CanTap("ButtonNext"); });
    std::vector<State> seen;
    // The panel is shown again with a callback of its own, which records the state at the moment
    // Next hands over. Exactly one entry is expected, taken while the panel was still waiting; the
    // fade follows the callback.
    panel.Show(false, false, [&](bool) { seen.push_back(panel.state()); });
    game.WaitUntil([&] { return game.CanTap("ButtonNext"); });
    game.Tap("ButtonNext");
    EXPECT_THAT(seen, ElementsAre(State::WAITING_FOR_INPUT_NEXT));
    EXPECT_EQ(panel.state(), State::FADING_OUT);
}

TEST(LevelCompletePanel, NothingIsPaidForAReplayOrWithoutAnInterval) {
    // Interval 1 would pay for each first win, so that pass shows that the replay alone prevents
    // it. Interval 0 wins a new level, which brings the star from 2 to 3 but no coins.
    for (const int interval : {1, 0}) {
        ScreenGame game(2, {{"game.coinReward.interval", interval}});
        if (interval > 0) {
            game.Revisit(1);
            EXPECT_TRUE(game.the<Level>().IsSolved());
            // A level won before opens already solved, so it is reset to be won again.
            game.Tap("ButtonReset");
        }
        game.Solve();
        game.WaitUntil([&] { return game.CanTap("ButtonNext"); });
        EXPECT_EQ(game.earned(), 0);
        EXPECT_EQ(game.state().stars, interval > 0 ? 2 : 3);
        // The reward area appears even for a replay; it is missing only when there is no interval.
        EXPECT_EQ(game.Find("CoinReward") != nullptr, interval > 0);
    }
}

TEST(LevelCompletePanel, AVideoThatIsMissingSkippedOrBrokenLeavesTheBaseReward) {
    ScreenGame game(1, ShortBar());
    const auto reachOffer = [&] {
        game.Open(1);
        game.Solve();
        // Escape cuts the celebration short, as a tap does, and the wait carries the panel to its
        // offer.
        game.Key("Escape");
        game.Wait(1.5);
    };
    const auto expectBaseReward = [&] {
        game.WaitUntil([&] { return game.CanTap("ButtonNext"); });
        EXPECT_EQ(game.earned(), 50);
    };

    reachOffer();
    game.Tap("ButtonCoinMultiplyConfirm");
    TapWhenReady(game, "ButtonAdClose");
    expectBaseReward();

    reachOffer();
    game.ads().videoFails = true;
    game.Tap("ButtonCoinMultiplyConfirm");
    expectBaseReward();

    reachOffer();
    // Withdrawn after the offer is already on screen, so the button can be tapped and has to turn
    // into its disabled form.
    game.ads().videoReady = false;
    game.Tap("ButtonCoinMultiplyConfirm");
    EXPECT_FALSE(game.state().busy);
    game.Step();
    EXPECT_TRUE(game.Find("ButtonCoinMultiplyConfirmDisabled"));
    // With the video button disabled, Escape still declines the offer, so the player is not stuck.
    game.Key("Escape");
    expectBaseReward();
}

TEST(LevelCompletePanel, SharesThePictureAndSellsAdRemovalOnceThereAreAds) {
    ScreenGame game(1, {{"ads.banners.minimumLevel", 3}});
    game.Solve();
    TapWhenReady(game, "ButtonShare");
    EXPECT_TRUE(std::filesystem::exists(game.profileFolder() / "share.png"));
    // Two levels are won by now, below the configured 3; the next win reaches it and the button
    // appears.
    EXPECT_FALSE(game.Find("ButtonRemoveAds"));

    game.Tap("ButtonNext");
    WaitForPlay(game);
    game.Solve();
    TapWhenReady(game, "ButtonRemoveAds");
    game.Wait(1);
    // Backs out of the purchase first, to show that the button works a second time. Both taps are
    // reported.
    game.Key("Escape");
    game.Wait(1);
    EXPECT_FALSE(game.state().busy);
    game.Tap("ButtonRemoveAds");
    TapWhenReady(game, "ButtonSandboxBuy");
    game.WaitForPopup("purchaseFeedback");
    EXPECT_FALSE(game.Find("ButtonRemoveAds"));
    EXPECT_THAT(game.Reported("uiInteraction", "UIName"),
                ElementsAre("ButtonShare", "ButtonRemoveAds", "ButtonRemoveAds"));
}

TEST(LevelCompletePanel, TheShareButtonSitsOnTheBoardsLastCellAndFollowsIt) {
    ScreenGame game(1, {{"ads.banners.minimumLevel", 0}});
    game.Solve();
    game.WaitUntil([&] { return game.CanTap("ButtonShare"); });
    const BoardProperties& cells = LevelManager::instance().level()->board;
    Vec2i last{0, 0};
    // Goes from the rightmost column to the left and stops at the first with a cell in it. Within
    // that column a later row replaces an earlier one, so the highest y wins. The cell 0,0 stands
    // for nothing found yet.
    for (int x = cells.width() - 1; x >= 0 && last == Vec2i{0, 0}; --x) {
        for (int y = 0; y < cells.height(); ++y)
            last = cells.GetCell({x, y}) != BoardProperties::EMPTY_CELL ? Vec2i{x, y} : last;
    }
    Board& board = game.the<Board>();
    const auto onTheBoard = [&] {
        const SceneObject& share = game.Get("ButtonShare");
        return glm::distance(share.worldPosition(), board.GetCellPosition(last)) < 0.5f &&
               std::abs(share.scale().x - board.scale() * LevelCompleteButtons::SHARE_BUTTON_SCALE_FACTOR) < 1e-4f;
    };
    EXPECT_TRUE(onTheBoard());

    board.object().SetScale(board.scale() * 0.9f);
    board.object().SetAnchoredPosition(board.object().anchoredPosition() + Vec2(30, 20));
    game.Step();
    EXPECT_TRUE(onTheBoard()) << "it follows the board";

    // The largest boards are shown small; the button stays large enough to hit.
    board.object().SetScale(0.5f);
    game.Step();
    // Scale times size is the width shown. Half the board's scale would make it too small, so it
    // stops at the minimum instead of following.
    EXPECT_NEAR(game.Get("ButtonShare").scale().x * game.Get("ButtonShare").size().x,
                LevelCompleteButtons::SMALLEST_SHARE_BUTTON, 1e-3f);
    board.object().SetScale(1.1f);
    game.Step();
    EXPECT_TRUE(onTheBoard());

    game.Tap("ButtonRemoveAds");
    TapWhenReady(game, "ButtonSandboxBuy");
    game.WaitForPopup("purchaseFeedback");
    EXPECT_TRUE(onTheBoard()) << "once ads are removed";
}

TEST(LevelCompletePanel, AdRemovalThatTheStoreRefusesLeavesThePanelUsable) {
    ScreenGame game(1, {{"ads.banners.minimumLevel", 0}});
    game.Solve();
    game.WaitUntil([&] { return game.CanTap("ButtonRemoveAds"); });
    // Announces a store without products, so the purchase that follows has nothing to buy and must
    // fail.
    Shared<platform::BillingService>().OnInitialized.Raise(platform::ProductCollection());
    TapWhenReady(game, "ButtonRemoveAds");
    EXPECT_FALSE(game.state().busy);
    game.WaitForPopup("purchaseFailed");
    game.Tap("ButtonConfirm");
    game.Wait(0.5);
    game.Tap("ButtonNext");
    WaitForPlay(game);
    EXPECT_EQ(game.state().level, 2);
}

TEST(Panels, QuittingBeforeARewardIsShownDoesNotLoseIt) {
    ScreenGame game(1, ShortBar());
    game.Solve();
    // No time is given to the celebration, so the 50 coins must be in the saved profile before the
    // panel shows them.
    game.Restart();
    EXPECT_EQ(game.earned(), 50);

    game.Open(2);
    // The multiplier of 2 is only an offer; quitting leaves the plain 70.
    game.the<GiftPanel>().Show(GiftPanel::Mode::DAILY_PUZZLE, 70, 2);
    game.Restart();
    EXPECT_EQ(game.earned(), 70);
}

TEST(Panels, AWorldsGiftIsPaidOnceWhereverThePlayerQuits) {
    for (const std::string_view quitAt : {"ButtonNext", "GiftPanel/ButtonCoinMultiplyCancel"}) {
        // Interval 0 switches off the coin bar's reward, so the world's gift is the only thing
        // that can change the balance. The first pass quits on the completion panel, before the
        // gift is shown, and the second while the gift waits for an answer.
        ScreenGame game(4, {{"game.coinReward.interval", 0}, {"worldCompleteReward.coinReward", 70}});
        if (quitAt == "ButtonNext")
            game.Solve();
        else
            WinLevel(game);
        game.WaitUntil([&] { return game.CanTap(quitAt); });
        game.Restart();
        EXPECT_EQ(game.earned(), 70) << quitAt;
    }
}

TEST(GiftPanel, ASkipAtAnyMomentPaysOnceAndClosesOnce) {
    using State = GiftPanel::State;
    ScreenGame game(1);
    auto& panel = game.the<GiftPanel>();
    State skippedIn = State::HIDDEN;
    for (int frames = 0; skippedIn != State::WAITING_FOR_INPUT; frames += SKIP_STRIDE) {
        SCOPED_TRACE(frames);
        // The level is not reopened between passes, so the balance keeps growing and each pass is
        // measured from here.
        const int before = game.earned();
        // A different amount in each pass, 10, 15, 20 and so on, so a text left over from the pass
        // before would be noticed.
        const int gift = 10 + frames;
        int closed = 0;
        panel.Show(
            GiftPanel::Mode::WORLD_COMPLETE, gift, 3, [&] { ++closed; }, 0.1f);
        game.Step(frames);
        skippedIn = panel.state();
        panel.SkipAnimation();
        // The second skip may find nothing left to skip and must change nothing.
        panel.SkipAnimation();
        TapWhenReady(game, "ButtonCoinMultiplyConfirm");
        ASSERT_EQ(game.TextOf("GiftPanel/CoinRewardValueText"), std::to_string(gift));
        WatchVideo(game);
        game.Step(frames);
        panel.SkipAnimation();
        // The panel may hide only together with its callback, wherever the skip caught it.
        ASSERT_EQ(panel.state() == State::HIDDEN, closed == 1);
        game.Wait(0.8);
        ASSERT_EQ(closed, 1);
        // The whole payout is three times the gift, base included: a gift of 10 brings 30.
        ASSERT_EQ(game.earned() - before, 3 * gift);
    }
    EXPECT_THAT(game.Reported("adStarted", "adName"), testing::Each("worldCompleteCoinDoubler"));
}
