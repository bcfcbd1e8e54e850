/*
 * Leads the game through its screens and popups in one language after another, handing each to an
 * inspector that the legs share. Each leg starts a game with a profile, settings and a clock that
 * bring its screens up quickly, then taps its way through as a player would. Popups that are hard
 * to reach are opened directly through the popup manager. The last leg asks the inspector what was
 * missed, so it has to run after all the others.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Scene.h"
#include "foundation/strings/StringManager.h"
#include "journeys/Inspector.h"
#include "platform/Deployment.h"
#include "puzzle/worlds/LevelManager.h"
#include "services/ads/AdvertisingManager.h"
#include "support/Doubles.h"
#include "support/LogWatch.h"
#include "support/MapGame.h"
#include "support/outside/CannedServer.h"
#include "ui/effects/SaveFailedNotice.h"
#include "ui/menus/PopupManager.h"
#include "ui/popups/CoinsAwardedPopup.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace foundation;
using namespace support;
using puzzle::LevelManager;
using puzzle::WorldProperties;
using ui::PopupManager;
using Status = ProfileProgress::Status;

constexpr int MANY_COINS = 888'888;
// Besides filling the star counter, this serves the weekly leg as a threshold high enough to keep
// the daily puzzle away.
constexpr int MANY_STARS = 2'888;

// The longest name depends on the language, so this is called while a game runs in it. There has
// to be at least one basic world, as the result is dereferenced unchecked; of equally long names
// the first wins.
const WorldProperties& WorldWithLongestName() {
    return *std::ranges::max_element(LevelManager::instance().GetWorlds(GameMode::BASIC), {},
                                     [](const WorldProperties& world) { return Localize(world.name).size(); });
}

/// Everything that a player or an author can be shown, in one language. Each leg is a game of its own.
class Tour : public testing::TestWithParam<std::string> {
protected:
    void Inspect(TestGame& game, std::string_view name, double seconds = 0.6) {
        inspector.Inspect(game, name, seconds);
    }

    /// `variant` tells apart the pictures of one popup.
    void InspectPopup(TestGame& game, std::string_view popup, std::string_view variant = "") {
        game.WaitForPopup(popup);
        // The popup \"store\" with the variant \"-owned\" is inspected as \"popup-store-owned\";
        // without a variant it is \"popup-store\".
        Inspect(game, fmt::format("popup-{}{}", popup, variant));
    }

    /// Opens a popup that only rare circumstances would, and takes it away again.
    void Summon(TestGame& game, std::string_view popup, ui::Params params = {}, std::string_view variant = "") {
        PopupManager::instance().Show(popup, std::move(params));
        InspectPopup(game, popup, variant);
        PopupManager::instance().Close();
        // A frame is run after closing, so that the game has dealt with it before the leg goes on,
        // often with another popup.
        game.Step();
    }

    /// A lesson's hand takes its time to appear.
    void InspectWhenReady(TestGame& game, std::string_view button, std::string_view name) {
        game.WaitUntil([&] { return game.CanTap(button); }, button);
        Inspect(game, name, button.starts_with("TutorialOverlay") ? 2 : 0.6);
    }

    void FirstSteps() {
        // The game starts without consent and not yet loaded, as the loader can be glimpsed only
        // before WaitUntilLoaded has run.
        TestGame game(inspector.Dress({.consentGranted = false, .load = false}));
        inspector.Glance(game, "start-loader", 0.1);
        game.WaitUntilLoaded();
        InspectWhenReady(game, "ButtonAccept", "start-consent");
        game.Tap("ButtonAccept");
        WaitForPlay(game);
        Inspect(game, "start-lesson-drag");
        // Solve stops at the win, so that its moments can be looked at and the button tapped by
        // hand; WinLevel, used further down, goes on to what follows the level.
        game.Solve();
        inspector.Glance(game, "moment-win", 1);
        InspectWhenReady(game, "ButtonNext", "start-win");
        game.Tap("ButtonNext");
        inspector.Glance(game, "moment-level-out", 0.1);
        inspector.Glance(game, "moment-level-in", 0.3);
        WinLevel(game);
        InspectWhenReady(game, "TutorialOverlay/ButtonHint", "start-lesson-hint");
        game.Tap("ButtonHint");
        Inspect(game, "start-hint", 1.2);
        // These two wins pass the third and fourth levels, as the lesson about decoys comes with
        // the fifth.
        WinLevel(game);
        WinLevel(game);
        WaitForPlay(game);
        Inspect(game, "start-lesson-decoy");
        game.Solve();
        InspectWhenReady(game, "ButtonCoinMultiplyCancel", "start-coin-reward");
        game.Tap("ButtonCoinMultiplyCancel");
        TapWhenReady(game, "ButtonNext");
        game.WaitForScreen("worldSelection");
        inspector.Glance(game, "moment-map-in", 0.1);
        InspectWhenReady(game, "GiftPanel/ButtonCoinMultiplyCancel", "start-gift");
        game.Tap("GiftPanel/ButtonCoinMultiplyCancel");
        InspectWhenReady(game, "TutorialOverlay/pets1", "start-lesson-world");
    }

    void MapAndLevel() {
        AllowWarning("[AssetBundleManager]");
        // A threshold of 0 stars puts the sale on the map from the start, and a delay of 2 brings
        // the free hint up soon enough to wait for it in the level.
        MapGame game(inspector.Dress({.profile = [](Profile& profile) { profile.player().SetCoins(MANY_COINS); },
                                      .config = {{"worldPackSale.enabled", true},
                                                 {"worldPackSale.unlockStarThreshold", 0},
                                                 {"game.hint.timedOffer.delay", 2}}}));
        Inspect(game, "map");
        game.Tap("WorldPackSale");
        InspectPopup(game, "worldPackSaleConfirmation");
        game.Tap("ButtonPurchase");
        InspectPopup(game, "worldPackSaleFeedback");
        game.Tap("ButtonConfirm");
        game.WaitForIdleMap();

        const std::string world = WorldWithLongestName().id;
        // The popup for a locked world is shown while the world is still locked. Unlocking it then
        // suits the second popup, and lets the tap further down open one of its levels.
        Summon(game, "worldLocked", {{"world", &WorldWithLongestName()}});
        LevelManager::instance().UnlockWorld(GameMode::BASIC, world);
        SetProgress(game.profile(), world, Status::UNLOCKED, 22);
        Summon(game, "worldUnlocked", {{"world", &WorldWithLongestName()}});

        CannedServer stalled;
        stalled.Answer("", CannedServer::Then::STALL);
        // A server that stalls keeps the download going for as long as the inspection takes. The
        // real setting is put back after the cancel, so that the world opened next does not turn
        // to the stalled server.
        const std::string server = std::exchange(Shared<platform::Deployment>().contentServer, stalled.address());
        game.Tap("jungle");
        Inspect(game, "map-download");
        game.Tap("ButtonCancelDownload");
        Shared<platform::Deployment>().contentServer = server;

        game.profile().player().SetStars(MANY_STARS);
        game.Tap(world);
        WaitForPlay(game);
        Inspect(game, "level");
        // The warning is made visible by hand, which spares laying out a wrong solution. It is
        // inspected with no delay, as running on would give the game time to change the alpha
        // again.
        game.runtime().scene().root().Get<CanvasGroup>("IncorrectSolutionWarning").SetAlpha(1);
        Inspect(game, "level-wrong", 0);
        InspectWhenReady(game, "FreeHintTimer", "level-free-hint");
        game.Solve();
        InspectWhenReady(game, "ButtonNext", "level-win");
    }

    void DailyPuzzle() {
        // The win on the first world is meant to cross this threshold, so that the lesson about
        // the daily puzzle appears on returning to the map.
        MapGame game(inspector.Dress({.config = {{"dailyPuzzle.unlockStarThreshold", 7}}}));
        game.Tap("pets1");
        WinLevel(game);
        InspectWhenReady(game, "TutorialOverlay/ButtonDailyPuzzle", "daily-lesson");
        // The time is set at the end of a pass, for the next one: the first puzzle is played at
        // the game's starting time, the second at 10:00 and the third at 13:00. The last time,
        // 16:00, is set with no puzzle played after it.
        for (const auto time : {"2027-01-04T10:00:00", "2027-01-04T13:00:00", "2027-01-04T16:00:00"}) {
            game.Tap("ButtonDailyPuzzle");
            game.WaitForScreen("game");
            WaitForPlay(game);
            // Read while the level is open, since the second picture that bears this name is taken
            // back on the map.
            const std::string medal = game.state().world;
            Inspect(game, "daily-level-" + medal);
            WinLevel(game);
            game.TakeGift();
            game.WaitForIdleMap();
            Inspect(game, "daily-after-" + medal);
            game.SetTime(time);
            game.Step();
        }
    }

    void WeeklyPuzzle() {
        // Two finished weeks fill the album, and the current one stands at 4. The coins pay for
        // the puzzle behind ButtonPlayCoins, and the prompt is marked as shown on the day the leg
        // begins.
        const auto withAnAlbum = [](Profile& profile) {
            auto& weeks = profile.progress()[GameMode::WEEKLY];
            weeks.GetOrAdd("2026-W52") = weeks.GetOrAdd("2026-W53") = {Status::COMPLETED, 7};
            weeks.GetOrAdd("2027-W01") = {Status::UNLOCKED, 4};
            profile.weeklyPuzzle().promptShown = DateTime(2027, 1, 9);
            profile.player().SetCoins(MANY_COINS);
        };
        // 9 January 2027 is the Saturday of ISO week 2027-W01. The win after ButtonPlay takes the
        // week from 4 to 5, the one after ButtonPlayCoins to 6, and Sunday's to the 7 of a
        // completed week.
        MapGame game(inspector.Dress(
            {.profile = withAnAlbum,
             .config = {{"weeklyPuzzle.unlockStarThreshold", 0}, {"dailyPuzzle.unlockStarThreshold", MANY_STARS}},
             .time = "2027-01-09T09:00:00"}));
        Inspect(game, "weekly-map");
        game.Tap("ButtonWeeklyPuzzle");
        game.WaitForScreen("weeklyPuzzle");
        inspector.Glance(game, "moment-weekly-in", 0.1);
        Inspect(game, "weekly-play", 3);
        game.Tap("ButtonPlay");
        game.WaitForScreen("game");
        Inspect(game, "weekly-level", 1.5);
        WinLevel(game);
        game.WaitForScreen("weeklyPuzzle");
        Inspect(game, "weekly-catch-up", 5);
        game.Tap("ButtonPlayCoins");
        WinLevel(game);
        game.WaitForScreen("weeklyPuzzle");
        Inspect(game, "weekly-wait", 5);
        // The last puzzle has to wait for the next day, so the clock moves to Sunday and the game
        // runs on for a while to notice.
        game.SetTime("2027-01-10T09:00:00");
        game.Wait(2);
        game.Tap("ButtonPlay");
        WinLevel(game);
        InspectWhenReady(game, "ButtonClaim", "weekly-claim");
        game.Tap("ButtonClaim");
        inspector.Glance(game, "moment-weekly-photo", 2.5);
        game.WaitForScreen("weeklyPuzzleAlbum");
        inspector.Glance(game, "moment-album-in", 0.6);
        Inspect(game, "weekly-album", 2);
        game.Tap("ButtonBack");
        game.WaitForScreen("weeklyPuzzle");
        Inspect(game, "weekly-complete", 2);
        game.SetTime("2040-01-02T09:00:00");
        Inspect(game, "weekly-none", 1);
    }

    void Tournament() {
        AllowWarning("[OnlineTimeManager]");
        MapGame game(inspector.Dress({.config = {{"tournament.unlockStarThreshold", 1}}}));
        Inspect(game, "tournament-announced");
        game.Tap("ButtonTournament");
        InspectPopup(game, "tournamentPending");

        game.SetTime("2027-01-04T18:00:00");
        // The base class's Restart is named outright, which passes by MapGame's own; the leg then
        // waits for the map itself, so that it can catch the tournament's entrance 0.2 seconds in.
        game.TestGame::Restart();
        game.WaitForScreen("worldSelection");
        inspector.Glance(game, "moment-tournament-in", 0.2);
        InspectWhenReady(game, "TutorialOverlay/ButtonTournament", "tournament-lesson");
        game.Tap("ButtonTournament");
        InspectPopup(game, "tournamentStarted");
        game.Tap("Popups/ButtonPlay");
        WinLevel(game);
        InspectPopup(game, "tournamentNickname");
        // One Backspace for each character of the suggested nickname empties the field, for a look
        // at the popup when the name is too short.
        for (std::size_t letters = game.TextOf("NicknameInput").size(); letters > 0; --letters)
            game.Key("Backspace");
        InspectPopup(game, "tournamentNickname", "-short");
        game.Type("Wolfgang Amadeus");
        game.Tap("ButtonConfirm");
        InspectPopup(game, "tournamentList");
        game.Tap("ButtonClose");
        Inspect(game, "tournament-running");

        game.ReturnAt("2027-01-07T19:00:00");
        game.Answer("tournamentClaim", "ButtonClaim");
        Inspect(game, "tournament-over");
        Summon(game, "tournamentList", {}, "-over");
        // Ranks count from 0 and the pictures from 1, so rank 0 is inspected as \"-1\" and rank 38
        // as \"-39\". The rank is written to the profile before the popup opens, as the popup is
        // to show it.
        for (const int rank : {0, 1, 2, 38}) {
            game.profile().tournament().finalRank = rank;
            Summon(game, "tournamentClaim", {}, fmt::format("-{}", rank + 1));
        }

        // No time server of the test answers at this address, so the return a minute later finds
        // the game without online time.
        Shared<platform::Deployment>().timeServer = "http://127.0.0.1:1";
        game.ReturnAt("2027-01-07T19:01:00");
        Inspect(game, "tournament-offline");
        Summon(game, "tournamentOffline");
    }

    void StoreAndAds() {
        MapGame game(inspector.Dress({.profile = [](Profile& profile) { profile.player().SetCoins(MANY_COINS); },
                                      .config = {{"ads.interstitials.minimumLevel", 0}}}));
        // The minimum level of 0 and this negative delay are there so that the interstitial is due
        // at once.
        services::AdvertisingManager::instance().DelayInterstitial(-1);
        services::AdvertisingManager::instance().ShowInterstitial();
        Inspect(game, "ad-interstitial");
        game.Tap("ButtonAdClose");

        TapWhenReady(game, "ButtonBuyCoins");
        InspectPopup(game, "store");
        for (const std::string row : {"RewardedVideo", "OfferWall"}) {
            game.Tap("Row" + row);
            Inspect(game, "ad-" + row);
            Inspect(game, "ad-" + row + "-done", 3);
            game.Tap("ButtonAdClose");
            InspectPopup(game, "coinsAwarded", "-" + row);
            game.Tap("ButtonConfirm");
            game.Wait(0.5);
            // The store may or may not come back by itself after the reward. It is opened by hand
            // when no popup is up, and both ways meet in the wait below.
            if (game.state().popup.empty())
                game.Tap("ButtonBuyCoins");
            game.WaitForPopup("store");
        }
        game.Tap("RowRemoveAds");
        inspector.Glance(game, "moment-sheet-in", 0.05);
        Inspect(game, "billing-sheet");
        game.Tap("ButtonSandboxBuy");
        InspectPopup(game, "purchaseFeedback");
        PopupManager::instance().Close();
        // Ads were removed by the purchase just made, so the store is inspected a second time with
        // that row owned.
        Summon(game, "store", {}, "-owned");
    }

    /// The notice over a level, which play goes on beneath, and over the map.
    void SavesFail() {
        AllowWarning("Could not save profile");
        MapGame game(inspector.Dress());
        // The leg keeps its own pointer to the disk that the game writes on, so that it can change
        // the error while the game runs. It is put in after the start, which therefore meets a
        // working disk.
        const auto disk = std::make_shared<RefusingDisk>(ENOSPC);
        Provide<FileOperations>(disk);
        game.Tap("pets1");
        WaitForPlay(game);
        game.profile().Save();
        Inspect(game, "save-failed-level");
        disk->error = EROFS;
        game.Tap("ButtonBack");
        game.WaitForIdleMap();
        // The wait is longer than the retry interval, so that another save has failed by then,
        // this time as read-only, before the notice is inspected.
        Inspect(game, "save-failed-map", ui::SaveFailedNotice::RETRY_INTERVAL + 0.5);
        disk->error = 0;
        game.Wait(ui::SaveFailedNotice::RETRY_INTERVAL + 0.5);
        EXPECT_EQ(game.Find("SaveFailed"), nullptr);
    }

    void OtherPopups() {
        MapGame game(inspector.Dress());
        for (const auto popup :
             {"settings", "languageSelection", "vipPitch", "fullAccessPitch", "purchaseFailed", "purchasePending",
              "rateUs", "worldLoadError", "quitConfirmation", "mandatoryUpdate", "suggestedUpdate"})
            Summon(game, popup);
        // With earlier showings on record, the request for a rating is inspected in a second form.
        game.profile().settings().rating.timesShown = 5;
        Summon(game, "rateUs", {}, "-again");
        Summon(game, "coinsAwarded", {{"coins", 1000}, {"context", ui::CoinsAwardedPopup::Context::VIP_BONUS}}, "-VIP");
        Summon(
            game, "profileDamaged",
            {{"detail",
              std::string("/home/maria-del-carmen-rodriguez-fernandez/.local/share/lumbrix/profile.dat.damaged.2")}});

        // Summon would wait for the popup to settle, so it is opened here directly to catch it
        // 0.05 seconds in.
        PopupManager::instance().Show("gacha", ui::Params{{"gachaPackID", std::string("giftBoxes")}});
        inspector.Glance(game, "moment-popup-in", 0.05);
        InspectPopup(game, "gacha");
        game.Tap("Gift1");
        InspectWhenReady(game, "ButtonGetMoreCancel", "popup-gacha-opened");
    }

    /// The last leg, so it also answers for the whole tour.
    void Editor() {
        const TemporaryFolder levels;
        // The level saved below goes to a temporary folder, which is declared before the game and
        // so outlives it.
        TestGame game(inspector.Dress({.editorFolder = levels.path()}));
        game.WaitForScreen("levelEditor");
        for (const std::string tab : {"Image", "Board", "Pieces", "Preview"}) {
            game.Tap("Button" + tab);
            Inspect(game, "editor-" + tab, 1);
        }
        game.Tap("ButtonPreviewSave");
        Inspect(game, "editor-saved");
        game.Tap("ButtonPieces");
        game.Tap("ButtonPiecesSettings");
        InspectPopup(game, "levelEditorPiecesGeneratorSettings");
        game.Key("Escape");
        TapWhenReady(game, "ButtonLevelSelection");
        InspectPopup(game, "levelEditorLevelSelection");
        game.Tap("ButtonNewWorld");
        InspectPopup(game, "levelEditorNewWorld");
        PopupManager::instance().Close();
        for (const auto popup : {"levelEditorWeeklyPuzzle", "levelEditorGenerationFailed", "levelEditorOverwrite"})
            Summon(game, popup);
        EXPECT_THAT(inspector.Missed(), testing::IsEmpty());
    }

    // One inspector serves all the legs of a language, which is how the last leg can tell what
    // none of them reached.
    tour::Inspector inspector{GetParam()};
};

TEST_P(Tour, EverythingFitsAndCanBeReached) {
    // A leg that throws, say because a wait ran out, fails the test without ending it: the next
    // one starts a game of its own. Editor has to stay last.
    EXPECT_NO_THROW(FirstSteps());
    EXPECT_NO_THROW(MapAndLevel());
    EXPECT_NO_THROW(DailyPuzzle());
    EXPECT_NO_THROW(WeeklyPuzzle());
    EXPECT_NO_THROW(Tournament());
    EXPECT_NO_THROW(StoreAndAds());
    EXPECT_NO_THROW(SavesFail());
    EXPECT_NO_THROW(OtherPopups());
    EXPECT_NO_THROW(Editor());
}

// The language code becomes the end of the test's name, as in
// Tour.EverythingFitsAndCanBeReached/de, so that one language can be run alone.
INSTANTIATE_TEST_SUITE_P(, Tour, testing::Values("en", "de", "fr", "es"), [](const auto& info) { return info.param; });

} // namespace
