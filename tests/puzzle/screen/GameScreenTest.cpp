/*
 * Plays the game screen the way a player does, with taps, drags, keys and waiting, then reads the
 * result from the scene, the profile and the recorded analytics events. A ScreenGame starts on the
 * level of the given index with 300 coins, one hint already used and as many stars as levels won
 * before it. Timing matters throughout: waits are chosen to fall just before, inside or just after
 * a delay set in the test's configuration. Several tests also reach into the game's shared
 * managers, so a ScreenGame has to exist first.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Scene.h"
#include "foundation/audio/SoundEffectManager.h"
#include "foundation/strings/StringManager.h"
#include "puzzle/board/Board.h"
#include "puzzle/screen/ScreenGame.h"
#include "puzzle/worlds/DailyPuzzleManager.h"
#include "services/notifications/NotificationManager.h"
#include "ui/menus/ScreenManager.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace foundation;
using namespace puzzle;
using namespace support;
using testing::ElementsAre;

namespace {

Json EarlyFreeHint() {
    return {{"game.hint.timedOffer.unlockStarThreshold", 0},
            {"game.hint.timedOffer.delay", 2},
            {"game.hint.timedOffer.duration", 3}};
}

} // namespace

TEST(GameScreen, EscapeAbandonsTheLevelThroughAnInterstitialThatIsDue) {
    ScreenGame game(1, {{"ads.interstitials.minimumLevel", 0}});
    game.Tap("ButtonSettings");
    game.WaitForPopup("settings");
    game.Key("Escape");
    game.Wait(1);
    EXPECT_FALSE(game.state().busy) << "that Escape only closed the popup";

    game.Key("Escape");
    game.Wait(1);
    // The screen changes only after the ad has been closed, so at this point the abandoned level
    // is still the current one.
    EXPECT_EQ(game.state().screen, "game");
    EXPECT_THAT(game.Reported("levelAborted", "levelName"), ElementsAre("001-002"));
    EXPECT_THAT(game.Reported("adStarted", "adName"), ElementsAre("levelCompleteInterstitial"));
    TapWhenReady(game, "ButtonAdClose");
    game.WaitForScreen("worldSelection");
    EXPECT_EQ(game.profile().player().lastPlayed.level, 1);
}

TEST(GameScreen, APieceDroppedWhileLeavingDoesNotWinBehindTheFader) {
    ScreenGame game(0);
    // All pieces but one are placed, so dropping the last on its cell would win the level.
    const int last = static_cast<int>(game.the<Level>().pieces().size()) - 1;
    for (int index = 0; index < last; ++index)
        game.Place(index);
    const Piece& piece = game.piece(last);
    const Vec2 grip = piece.object().worldPosition();
    game.Press(grip);
    // The piece's position is read again after the press, so any shift that the press gave it is
    // part of the difference and it arrives exactly on its cell.
    game.MoveTo(grip + game.the<Board>().GetCellPosition(piece.properties().board) - piece.object().worldPosition());
    // Without this the test could pass merely because the drop missed.
    ASSERT_TRUE(game.the<Board>().CanPlace(piece));

    // Leaving has to begin while the piece is still held; the release then falls into the
    // transition.
    game.Key("Escape");
    game.Release();
    game.WaitForScreen("worldSelection");
    EXPECT_EQ(game.state().stars, 0);
}

TEST(GameScreen, EveryMoveAndEveryStepOfAWinIsHeard) {
    // One level is already won, so this win makes 2 of 2 and the full bar is heard as well.
    ScreenGame game(1, {{"game.coinReward.interval", 2}});
    std::vector<std::string> sounds;
    // Declared after the list it writes to, so the subscription ends before the list is destroyed.
    const Subscription listening = SoundEffectManager::instance().OnPlayed.Subscribe([&](std::string_view id) {
        if (!id.starts_with("button"))
            sounds.emplace_back(id);
    });
    const auto heardWithin = [&](double seconds) {
        game.Wait(seconds);
        // Hands over everything heard since the last call, including sounds from before the wait,
        // and leaves the list empty for the next check.
        return std::exchange(sounds, {});
    };

    // The drop point is off the board, so the piece flies back instead of being placed.
    game.Drag(game.piece(0).object().worldPosition(), {540, 20});
    EXPECT_THAT(heardWithin(1), ElementsAre("pieceRemoved", "pieceFlying"));
    game.Tap("ButtonHint");
    game.Place(0);
    EXPECT_THAT(heardWithin(1), ElementsAre("hintUsed", "pieceRemoved", "piecePlaced"));

    game.Solve();
    // Solving plays a varying number of piece sounds; they are dropped so that the sequence of the
    // win stands alone.
    std::erase_if(sounds, [](const std::string& id) { return id.starts_with("piece"); });
    EXPECT_THAT(heardWithin(7),
                ElementsAre("levelComplete", "levelCompleteConfetti", "levelComplete", "levelCompleteStarAppearing",
                            "levelCompleteStarFlying", "levelCompleteStarCollected", "levelCompleteProgressBarFilling",
                            "levelCompleteProgressBarFull"));
    game.Tap("ButtonCoinMultiplyConfirm");
    WatchVideo(game);
    EXPECT_THAT(heardWithin(3),
                ElementsAre("levelCompleteCoinValueDoubled", "levelCompleteCoinFlying", "levelCompleteStarCollected"));
}

TEST(GameScreen, ADailyLevelEndsInItsGift) {
    ScreenGame game(1);
    ASSERT_TRUE(DailyPuzzleManager::instance().LoadLevel());
    ui::ScreenManager::instance().Close();
    ui::ScreenManager::instance().SetScreen("game");
    WinLevel(game);
    game.Wait(0.4);
    game.TapAt({540, 960});
    game.Tap("ButtonCoinMultiplyConfirm");
    WatchVideo(game);
    game.WaitForScreen("worldSelection");
    // The gift is paid once as the reward and once more by the doubler, which is why two
    // transactions are reported.
    EXPECT_EQ(game.earned(), 2 * DailyPuzzleManager::instance().coinReward());
    EXPECT_THAT(game.Reported("transaction", "transactionName"),
                ElementsAre("dailyPuzzleReward", "dailyPuzzleCoinDoubler"));
    EXPECT_EQ(DailyPuzzleManager::instance().nextWorldID(), "silver");
    // A daily level must not replace the basic level the player is to return to.
    EXPECT_EQ(game.profile().player().lastPlayed.mode, GameMode::BASIC);
}

TEST(GameScreen, PaysOpenedNotificationsAndDropsUnreadableOnes) {
    ScreenGame game(1);
    auto& opened = services::NotificationManager::instance().notifications();
    // The first entry is not an object and has no name or reward. It must be discarded without
    // blocking the valid one behind it, which raises 300 coins to 330.
    for (const Json& userInfo : {Json("junk"), Json{{"name", "comeBack"}, {"reward", 30}}})
        opened.emplace().userInfo = userInfo;
    game.WaitForPopup("coinsAwarded");
    EXPECT_EQ(game.TextOf("CoinContainer"), "330");
    EXPECT_TRUE(opened.empty());
}

TEST(GameScreen, AHintThatCannotBeAffordedOpensTheStore) {
    ScreenGame game(1);
    // One coin short of the price, the closest case that must still be refused.
    game.profile().player().SetCoins(game.the<Level>().hintPrice() - 1);
    game.Tap("ButtonHint");
    EXPECT_EQ(game.state().popup, "store");
    EXPECT_EQ(game.profile().player().hintsUsed, 1);
}

TEST(GameScreen, TheHintTutorialWaitsUntilAHintCanBeShown) {
    ScreenGame game(2);
    // The constructor marks one hint as used, so it is cleared to make the player new to hints.
    // Revisiting level 1 with two levels won shows it solved, and a solved level has no hint to
    // give until it is reset.
    game.profile().player().hintsUsed = 0;
    game.Revisit(1);
    game.Wait(1);
    EXPECT_FALSE(game.Find("TutorialOverlay"));
    const Rect button = game.Get("ButtonHint").worldRect();

    game.Tap("ButtonReset");
    game.WaitUntil([&] { return game.CanTap("TutorialOverlay/ButtonHint"); }, "the hint tutorial");
    EXPECT_FALSE(game.Find("TutorialOverlayLayoutProxy")) << "the button stands alone in its corner";
    // The window grows while the button is lifted into the overlay, so its place in the controls
    // has to be worked out anew when it returns.
    game.runtime().canvas().SetPixelSize({540, 1200});
    game.Step(2);
    const Rect taller = game.Get("TutorialOverlay/ButtonHint").worldRect();
    TapWhenReady(game, "TutorialOverlay/ButtonHint");
    EXPECT_EQ(game.profile().player().hintsUsed, 1);
    // The tutorial's hint counts as used but costs nothing.
    EXPECT_EQ(game.earned(), 0);
    EXPECT_EQ(game.Get("Controls/ButtonHint").worldRect(), taller) << "it kept its corner as the window grew";
    game.runtime().canvas().SetPixelSize({540, 960});
    game.Step(2);
    EXPECT_EQ(game.Get("Controls/ButtonHint").worldRect(), button);
}

TEST(GameScreen, TheFreeHintIsOfferedOnceAndItsClockStopsForPopups) {
    ScreenGame game(1, EarlyFreeHint());
    game.Tap("ButtonSettings");
    // Longer than the delay of 2, so a clock that kept running behind the popup would show the
    // offer right after it closes.
    game.Wait(5);
    game.Key("Escape");
    game.Wait(1);
    EXPECT_FALSE(game.Find("HintVideoIcon"));
    // Three seconds of play by now, inside the offer.
    game.Wait(2);
    EXPECT_TRUE(game.Find("HintVideoIcon"));
    EXPECT_FALSE(game.Find("HintPrice"));
    EXPECT_FALSE(game.Find("Caption")) << "the offer takes its place";
    // Six seconds of play, one past the offer's end at 5.
    game.Wait(3);
    EXPECT_TRUE(game.Find("HintPrice"));
    // Longer than the delay again, so a repeated offer would be visible by now.
    game.Wait(2.5);
    EXPECT_FALSE(game.Find("FreeHintTimer"));
    EXPECT_TRUE(game.Find("Caption"));
}

TEST(GameScreen, TheNextLevelsTrayComesInBeforeItsControls) {
    ScreenGame game(1);
    game.Solve();
    TapWhenReady(game, "ButtonNext");
    SceneObject& root = game.runtime().scene().root();
    const auto& controls = root.Get<CanvasGroup>("Controls");
    for (int frame = 0; frame < 150; ++frame) {
        game.Step();
        // An inactive object may keep its alpha, so both are needed to tell whether the controls
        // can be seen.
        const bool shown = controls.alpha() > 0 && controls.object().active();
        ASSERT_FALSE(shown && root.Get("Palette").worldRect().Overlaps(root.Get("Caption").worldRect())) << frame;
    }
    // Proves that the controls did come in; otherwise the loop would pass without having checked
    // anything.
    EXPECT_EQ(controls.alpha(), 1);
}

TEST(GameScreen, NoFreeHintIsOfferedOverAWonLevel) {
    for (const bool offeredBefore : {false, true}) {
        ScreenGame game(1, {{"game.hint.timedOffer.unlockStarThreshold", 0}, {"game.hint.timedOffer.delay", 5}});
        game.Wait(offeredBefore ? 5 : 0);
        game.Solve();
        // Longer than the delay of 5, so an offer whose clock went on behind the completion panel
        // would have appeared.
        game.Wait(6);
        EXPECT_FALSE(game.Find("FreeHintTimer")) << offeredBefore;
    }
}

TEST(GameScreen, AWinTakesAwayTheFreeHintButOnlyAnOfferMadeUsesItUp) {
    for (const bool offeredBefore : {false, true}) {
        ScreenGame game(0, EarlyFreeHint());
        // The win comes either inside the offer or before it was made.
        game.Wait(offeredBefore ? 2.5 : 0);
        WinLevel(game);
        WaitForPlay(game);
        EXPECT_FALSE(game.Find("HintVideoIcon"));
        game.Wait(2.5);
        // 2.5 seconds into the next level the delay has passed again, but the offer returns only
        // if the first level never got to make it.
        EXPECT_EQ(game.Find("HintVideoIcon") != nullptr, !offeredBefore) << offeredBefore;
    }
}

TEST(GameScreen, TheFreeHintNeedsItsVideoAndNeverCostsCoins) {
    enum class Video { WATCHED, SKIPPED, REFUSED };
    for (const Video video : {Video::WATCHED, Video::SKIPPED, Video::REFUSED}) {
        ScreenGame game(1, EarlyFreeHint());
        game.Wait(2.5);
        game.ads().videoReady = video != Video::REFUSED;
        // Both the timer and the hint button lead to the video, so the cases are split between
        // them.
        game.Tap(video == Video::WATCHED ? "FreeHintTimer" : "ButtonHint");
        if (video == Video::WATCHED)
            WatchVideo(game);
        else if (video == Video::SKIPPED)
            TapWhenReady(game, "ButtonAdClose");
        game.Wait(1);
        EXPECT_FALSE(game.state().busy);
        // The offer is spent whatever became of the video, and the normal price is back.
        EXPECT_TRUE(game.Find("HintPrice"));
        EXPECT_EQ(game.earned(), 0);
        EXPECT_EQ(game.profile().player().hintsUsed, video == Video::WATCHED ? 2 : 1);
    }
}

TEST(GameScreen, NoVideoIsPlayedForAFreeHintThatCannotBeGiven) {
    ScreenGame game(1, EarlyFreeHint());
    game.Wait(2.5);
    Level& level = game.the<Level>();
    // Uses up the hints behind the button's back while the offer stays on screen, so the tap finds
    // an offer that can no longer be honored.
    while (level.CanShowHint())
        level.ShowHint(true, false);
    game.Tap("FreeHintTimer");
    game.Wait(0.5);
    EXPECT_FALSE(game.state().busy);
    EXPECT_THAT(game.Reported("adStarted", "adName"), testing::IsEmpty());
    EXPECT_FALSE(game.Find("FreeHintTimer"));
}

TEST(GameScreen, TheHintButtonGlowsForAPlayerWhoSeemsStuck) {
    ScreenGame game(3);
    const auto glowsAfter = [&](double seconds) {
        game.Wait(seconds);
        return game.runtime().scene().root().Get<Image>("HintGlow").alpha() > 0;
    };
    EXPECT_FALSE(glowsAfter(9));
    game.Place(0);
    // 18 seconds have passed in all, but placing a piece restarted the count. The glow starts
    // between 9 and 10.5 seconds after the last placement.
    EXPECT_FALSE(glowsAfter(9));
    EXPECT_TRUE(glowsAfter(1.5));
    game.Tap("ButtonHint");
    EXPECT_FALSE(glowsAfter(0.5));
    // A piece dropped off the board brings the glow back at once, with no new wait of ten seconds.
    game.Drag(game.piece(1).object().worldPosition(), {540, 20});
    EXPECT_TRUE(glowsAfter(0.5));
}

TEST(GameScreen, ItsTextsFitInEveryLanguage) {
    // Turns on as much text as possible at once: the free hint, a coin reward for each win and the
    // banner.
    Json config = EarlyFreeHint();
    config["game.coinReward.interval"] = 1;
    config["ads.banners.minimumLevel"] = 0;
    ScreenGame game(0, config);
    const auto expectAllToFit = [&] {
        for (const std::string& language : StringManager::instance().languageIDs()) {
            StringManager::instance().LoadLanguage(language);
            // The new texts need a frame to be laid out before their overflow can be read.
            game.Step();
            for (const auto& node : game.Tree())
                EXPECT_FALSE(node.overflows) << language << ": " << node.path;
        }
    };
    // The three checks cover play with the hint offer open, the coin offer after the win, and the
    // panel once that offer is declined.
    game.Wait(2.5);
    expectAllToFit();
    game.Solve();
    game.Wait(7);
    expectAllToFit();
    game.Tap("ButtonCoinMultiplyCancel");
    game.Wait(3);
    expectAllToFit();
}
