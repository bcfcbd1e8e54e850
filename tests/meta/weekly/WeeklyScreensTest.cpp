/*
 * Plays through the weekly puzzle screen and its album as a player would, by tapping buttons,
 * winning levels and waiting for screens and popups. The cases follow the coins and the progress
 * through the awkward moments: a refused payment, a damaged level, a week that ends during play, a
 * restart before or after a claim. Since screens change over several frames, a tap is followed by
 * a wait for the state it should lead to before anything is checked. A WeeklyGame starts with 100
 * coins unless a case sets another amount.
 */
#include "engine/canvas/Canvas.h"
#include "engine/scene/Scene.h"
#include "foundation/audio/SoundEffectManager.h"
#include "foundation/strings/StringManager.h"
#include "meta/weekly/WeeklyPuzzleManager.h"
#include "meta/weekly/album/WeeklyPuzzleAlbumScreen.h"
#include "platform/notifications/NotificationScheduler.h"
#include "puzzle/worlds/LevelManager.h"
#include "support/LogWatch.h"
#include "support/Playing.h"
#include "support/WeeklyGame.h"

#include <gmock/gmock.h>

namespace meta {
namespace {

using namespace engine;
using namespace foundation;
using support::WeeklyGame;
using enum WeeklyPuzzleScreen::Mode;

/// Wednesday, with Monday's level just won and Tuesday's for sale.
struct WeeklyLevelForSale : testing::Test {
    WeeklyLevelForSale() {
        // Today's free level is used up by this, so going on to Tuesday's takes coins or a video.
        // The member game is constructed before this body runs, and the profile must be changed
        // before the screen opens and picks its mode.
        game.profile().weeklyPuzzle().lastLevelCompleted = DateTime(2027, 1, 6, 8);
        game.OpenWeekly();
    }

    WeeklyGame game{"2027-01-06T09:00:00", {{"2027-W01", 1}}};
};

TEST_F(WeeklyLevelForSale, StaysLockedWithTooFewCoinsOrASkippedVideo) {
    // One coin less than the price of 40, so the tap leads to the store instead of the level.
    game.profile().player().SetCoins(39);
    game.Tap("ButtonPlayCoins");
    game.WaitForPopup("store");
    game.Key("Escape");
    game.Wait(1);

    game.Tap("ButtonPlayRewardedVideo");
    game.Wait(1);
    // Closing the video early must earn nothing, which the untouched purchase date below confirms.
    game.Tap("ButtonAdClose");
    game.Wait(1);
    EXPECT_EQ(game.state().screen, "weeklyPuzzle");
    EXPECT_EQ(game.state().coins, 39);
    EXPECT_EQ(game.profile().weeklyPuzzle().levelUnlockPurchased, DateTime::Min());
}

TEST_F(WeeklyLevelForSale, IsPaidForOnceEvenIfItIsLeftUnfinished) {
    // Exactly the price, so a second charge could not go through unnoticed.
    game.profile().player().SetCoins(40);
    game.Tap("ButtonPlayCoins");
    game.WaitForScreen("game");
    game.Wait(1.5);
    game.Tap("ButtonBack");
    game.WaitUntilWeeklyIsIdle();
    EXPECT_EQ(game.screen().mode(), CURRENT_DAY_AVAILABLE);
    // Tuesday stays active because the level was left unfinished, yet the mode shows that it can
    // be played again without paying.
    EXPECT_EQ(game.regions(), "RAp....");

    // The purchase has to come back from the saved profile, not just from memory.
    game.Restart();
    game.WaitForScreen("worldSelection");
    game.OpenWeekly();
    EXPECT_EQ(game.screen().mode(), CURRENT_DAY_AVAILABLE);
    EXPECT_EQ(game.state().coins, 0);
}

TEST_F(WeeklyLevelForSale, CostsNothingWhileItCannotBeRead) {
    support::ExpectWarning("Level002.json");
    const TemporaryFolder damaged;
    // Tuesday's is the second level of the week. Its file can be parsed but holds no pieces, so it
    // fails as a level and not as JSON.
    WriteFile(damaged.path() / WeeklyPuzzleManager::instance().GetCurrentPuzzle()->sourcePath / "Level002.json",
              "{\"pieces\":[]}");
    puzzle::LevelManager::instance().SetSourceRoot(damaged.path());

    // The level is tried before the video is shown, so the player does not watch one for nothing.
    game.Tap("ButtonPlayRewardedVideo");
    game.WaitForPopup("worldLoadError");
    EXPECT_FALSE(game.state().busy);
    game.Tap("ButtonCancel");
    game.Wait(1);
    game.Tap("ButtonPlayCoins");
    game.WaitForPopup("worldLoadError");
    EXPECT_EQ(game.state().screen, "weeklyPuzzle");
    // Still the starting amount: coins are taken only once the level has loaded.
    EXPECT_EQ(game.state().coins, 100);

    // The source is restored before the tap, because confirming repeats the attempt. This time it
    // succeeds and costs 40, from 100 down to 60.
    puzzle::LevelManager::instance().SetSourceRoot({});
    game.Tap("ButtonConfirm");
    game.WaitForScreen("game");
    EXPECT_EQ(game.state().coins, 60);
}

TEST(WeeklyScreen, AWeekWithoutAPictureSaysSoAndKeepsTheAlbum) {
    // No hint for a week without a picture: docs/choices.md#the-weekly-hint-waits-for-a-week-with-a-picture.
    WeeklyGame game("2040-06-05T09:00:00", {{"2026-W53", 7}});
    game.profile().player().SetStars(0);
    // Rising from 0 to 3 crosses the unlock threshold and so raises the announcement that could
    // bring up a hint.
    game.profile().player().SetStars(3);
    game.OpenWeekly();
    game.Key("Escape");
    game.WaitForScreen("worldSelection");
    game.Wait(2);
    EXPECT_TRUE(game.CanTap("ButtonSettings")) << "a hand hint leads to a week without a picture";

    game.Tap("ButtonWeeklyPuzzle");
    game.WaitUntilWeeklyIsIdle();
    EXPECT_TRUE(game.Find("WeekUnavailableContainer"));
    EXPECT_FALSE(game.Find("BoardVisual"));
    // The finished week 53 keeps the album worth opening although this week has no board.
    EXPECT_TRUE(game.CanTap("ButtonAlbum"));
}

TEST(WeeklyScreen, AWeekThatEndsDuringItsLastLevelIsStillRewarded) {
    WeeklyGame game("2027-01-03T23:58:00", {{"2026-W53", 6}});
    game.OpenWeekly();
    game.Tap("ButtonPlay");
    // The clock passes midnight while the level is open, so the win falls in the following week
    // but must count for the week in which the level began.
    game.SetTime("2027-01-04T00:01:00");
    game.WinLevel();
    game.WaitUntil([&] { return game.CanTap("ButtonClaim"); });
    // Read just before the claim, so that the difference is the week's reward of 300 alone.
    const int coins = game.state().coins;
    game.Step();
    game.Tap("ButtonClaim");
    game.WaitForScreen("weeklyPuzzleAlbum");
    EXPECT_EQ(game.state().coins, coins + 300);
}

TEST(WeeklyScreen, AWeeksCoinsArePaidOnceWhereverThePlayerQuits) {
    // At the win, the game restarts straight after the last move, before any reward is shown.
    // Before the claim, the button is ready but untouched. After the claim, it has just been
    // tapped.
    enum Moment { AT_THE_WIN, BEFORE_THE_CLAIM, AFTER_THE_CLAIM };
    for (const Moment quit : {AT_THE_WIN, BEFORE_THE_CLAIM, AFTER_THE_CLAIM}) {
        WeeklyGame game("2027-01-03T09:00:00", {{"2026-W53", 6}});
        game.OpenWeekly();
        game.Tap("ButtonPlay");
        if (quit == AT_THE_WIN) {
            support::WaitForPlay(game);
            game.Solve();
        } else {
            game.WinLevel();
            game.WaitUntil([&] { return game.CanTap("ButtonClaim"); });
        }
        if (quit == AFTER_THE_CLAIM)
            support::TapWhenReady(game, "ButtonClaim");
        game.Restart();
        // The 100 coins at the start and 300 for the week. The payment can therefore not hang on
        // the tap, and neither the tap nor the restart may add it again.
        EXPECT_EQ(game.state().coins, 400) << quit;
    }
}

TEST(WeeklyScreen, AWeekThatEndsDuringAnEarlierLevelMakesWayAfterTheReveal) {
    WeeklyGame game("2027-01-03T23:58:00", {{"2026-W53", 2}});
    game.OpenWeekly();
    game.Tap("ButtonPlay");
    game.SetTime("2027-01-04T00:01:00");
    game.WinLevel();
    game.Wait(0.3);
    // The old week's board is still shown, with its third region being revealed. Only when that is
    // over does the new week appear, with its Monday active.
    EXPECT_THAT(game.regions(), testing::StartsWith("RR~"));
    game.WaitUntilWeeklyIsIdle();
    EXPECT_EQ(game.regions(), "A......");
}

TEST(WeeklyAlbum, ListsFinishedWeeksOnceInCatalogueOrderAndFollowsTheLanguage) {
    // The weeks are given out of order, and week 1 of 2027 lacks a level, so the album must sort
    // the list and leave that one out.
    WeeklyGame game("2027-01-20T09:00:00", {{"2027-W02", 7}, {"2027-W01", 6}, {"2026-W53", 7}});
    game.OpenWeekly();
    // The second visit would show duplicates if the cards of the first were not cleared away.
    for (int showing = 0; showing < 2; ++showing) {
        game.Tap("ButtonAlbum");
        game.WaitForScreen("weeklyPuzzleAlbum");
        std::vector<std::string> names;
        for (const auto& child : game.Get("ElementContainer").children())
            names.push_back(child->name());
        EXPECT_THAT(names, testing::ElementsAre("Polaroid202653", "Polaroid202702", "MorePuzzlesText"));

        // The language changes while the album is open, so the texts on show have to be replaced
        // within a frame.
        StringManager::instance().LoadLanguage(showing == 0 ? "de" : "fr");
        game.Step();
        EXPECT_EQ(game.TextOf("Polaroid202653/WeekText"), showing == 0 ? "Woche 53, 2026" : "Semaine 53, 2026");
        game.Key("Escape");
        game.WaitUntilWeeklyIsIdle();
    }
}

TEST(WeeklyAlbum, ANewPictureComesToRestWholeWithNothingOfTheOneBefore) {
    WeeklyGame game("2027-01-03T09:00:00", {{"2026-W52", 7}, {"2026-W53", 6}});
    game.OpenWeekly();
    game.Tap("ButtonPlay");
    game.WinLevel();
    support::TapWhenReady(game, "ButtonClaim");
    game.WaitForScreen("weeklyPuzzleAlbum");
    const auto& album = game.runtime().scene().root().Get<WeeklyPuzzleAlbumScreen>("Screens/weeklyPuzzleAlbum");
    game.WaitUntil([&] { return album.state() == WeeklyPuzzleAlbumScreen::State::IDLE; });
    const Canvas& canvas = game.runtime().canvas();
    const SceneObject& fresh = game.Get("Polaroid202653");
    // The visible part equals the whole card, so nothing of it is cut off at the edge of the list.
    EXPECT_EQ(canvas.VisibleRect(fresh), fresh.worldRect());
    const auto before = canvas.VisibleRect(game.runtime().scene().root().Get("Polaroid202652"));
    // A card that is entirely hidden has no visible rectangle; a sliver of up to half a unit is
    // tolerated. The message reads the rectangle only when the check fails, and then there is one.
    EXPECT_FALSE(before && before->height() > 0.5f) << before->height();
}

TEST(WeeklyAlbum, TheClaimIsSilentAndTheNewPictureGrowsFromAlmostNothing) {
    WeeklyGame game("2027-01-03T09:00:00", {{"2026-W53", 6}});
    game.OpenWeekly();
    game.Tap("ButtonPlay");
    game.WinLevel();
    std::vector<std::string> sounds;
    // Listening starts after the win, which keeps the sounds of the level itself out of the list.
    // The ids are copied into strings because a view may not outlast the call.
    const Subscription listening =
        SoundEffectManager::instance().OnPlayed.Subscribe([&](std::string_view id) { sounds.emplace_back(id); });
    game.WaitUntil([&] { return game.CanTap("ButtonClaim"); });
    game.Tap("ButtonClaim");
    game.WaitForScreen("weeklyPuzzleAlbum");
    const auto& album = game.runtime().scene().root().Get<WeeklyPuzzleAlbumScreen>("Screens/weeklyPuzzleAlbum");
    const auto& card = game.runtime().scene().root().Get<WeeklyPuzzlePolaroid>("Polaroid202653");
    float smallest = 1;
    // The condition doubles as a sampler: it looks at the card's scale each time it is asked and
    // keeps the smallest seen during the animation. Starting from 1, it can reach 0.01 only if the
    // card was really shown that small.
    game.WaitUntil([&] {
        if (card.animating())
            smallest = std::min(smallest, card.object().Get("Scale").scale().x);
        return album.state() == WeeklyPuzzleAlbumScreen::State::IDLE;
    });
    // The coins and the card come in silence; the board's own farewell is heard.
    EXPECT_THAT(sounds, testing::Contains("levelCompleteStarCollected"));
    for (const char* coinOrCard : {"levelCompleteProgressBarFilling", "levelCompleteCoinFlying", "gachaAwarded"})
        EXPECT_THAT(sounds, testing::Not(testing::Contains(coinOrCard)));
    EXPECT_FLOAT_EQ(smallest, 0.01f);
}

TEST(WeeklyAlbum, TheStoreGivesBackTheBuyCoinsButtonWhenItCloses) {
    WeeklyGame game("2027-01-20T09:00:00", {{"2027-W01", 7}});
    game.OpenWeekly();
    game.Tap("ButtonAlbum");
    game.WaitForScreen("weeklyPuzzleAlbum");
    SceneObject& button = game.Get("weeklyPuzzleAlbum/ButtonBuyCoins");
    game.Tap(button);
    game.WaitForPopup("store");
    // Hidden by hand while the store is open, so the button can be tapped afterwards only if
    // closing the store turns it on again.
    button.SetActive(false);
    game.Key("Escape");
    game.WaitUntil([&] { return game.state().popup.empty(); }, "the store to close");
    EXPECT_TRUE(game.CanTap("weeklyPuzzleAlbum/ButtonBuyCoins"));
}

TEST(WeeklyScreens, BothPayAReminderThatWaitsBehindAnUnreadableOne) {
    // The first letter is left out so that the text matches in either case.
    support::AllowWarning("otification");
    WeeklyGame game("2027-01-04T09:00:00", {{"2026-W53", 7}});
    game.OpenWeekly();
    // Raises both reminders before either is handled. The first has a word where a number belongs,
    // and it must not keep the second from paying its 25 coins.
    const auto openReminders = [&] {
        for (const char* userInfo : {R"({"reward":"plenty"})", R"({"name":"comeBack","reward":25})"})
            Shared<platform::NotificationScheduler>().OnOpened.Raise({"", "", ParseJson(userInfo)});
        game.WaitForPopup("coinsAwarded");
        game.Tap("ButtonConfirm");
        game.Wait(1);
    };
    openReminders();
    game.Tap("ButtonAlbum");
    game.WaitForScreen("weeklyPuzzleAlbum");
    openReminders();
    // The starting 100 and 25 from each of the two screens.
    EXPECT_EQ(game.state().coins, 150);
}

} // namespace
} // namespace meta
