/*
 * Plays one long session of the game and then checks the analytics file it leaves behind. The
 * steps of the fixture raise the events between them, and the test runs them in a fixed order,
 * since a step starts from the screen, coins and clock the one before it left. Afterwards each
 * event's keys are compared with VOCABULARY, and the coins named in the transactions are added up
 * and compared with the change in the player's balance.
 */
#include "engine/text/Locale.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "platform/Deployment.h"
#include "platform/notifications/SilentNotificationScheduler.h"
#include "support/EventFiles.h"
#include "support/LogWatch.h"
#include "support/MapGame.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using namespace engine;
using namespace foundation;
using namespace support;
using Status = ProfileProgress::Status;
using Keys = std::set<std::string>;

// These lists begin with a space so that they can be appended to one another. They are built at
// start-up in the order written here, so a list must stand below the ones it uses, and VOCABULARY
// below them all.
const std::string COMMON = " clientVersion subscriber fullAccess";
const std::string BALANCES = " userStarBalance userCoinBalance";
const std::string LEVEL = " levelName levelType worldName" + BALANCES;
const std::string EFFORT = " resetsUsed timeInLevel movesUsed hintsUsed";
const std::string AD = " adType adName";
const std::string REWARD = " transactionName transactionType productsReceived" + BALANCES;
const std::string SPEND = REWARD + " productsSpent";

/// The keys of each event, an ad's and a transaction's by its name. The server keeps no receipts.
const std::map<std::string, std::string> VOCABULARY{
    {"levelStarted", "previouslyCompleted" + LEVEL},
    {"levelCompleted", "previouslyCompleted" + LEVEL + EFFORT},
    {"levelAborted", "previouslyCompleted" + LEVEL + EFFORT},
    {"powerUpUsed", "powerUpName" + LEVEL + EFFORT},
    {"featureUnlocked", "featureType featureName"},
    {"worldDownloadCompleted", "worldType worldName downloadedBytes durationMilliseconds" + BALANCES},
    {"worldDownloadFailed", "worldType worldName errorMessage" + BALANCES},
    {"localNotificationOpened", "notificationName" + BALANCES},
    {"tournamentComplete", "league finalRank starsCollected tournamentID"},
    {"options", "option action"},
    {"uiInteraction", "UIType UILocation UIName"},
    {"appsFlyerAttribution", "acquisitionChannel afAttrStatus"},

    {"adStarted coinDoubler", AD + LEVEL},
    {"adStarted worldCompleteCoinDoubler", AD + LEVEL},
    {"adStarted dailyPuzzleCoinDoubler", AD + LEVEL},
    {"adStarted levelCompleteInterstitial", AD + LEVEL},
    {"adStarted dailyPuzzleTimer", AD + BALANCES},
    {"adStarted freeHint", AD + BALANCES},
    {"adStarted unlockWeekly", AD + BALANCES},
    {"adStarted storeFreeCoins", AD + BALANCES},
    {"adStarted appResume", AD},

    {"transaction powerUp", SPEND},
    {"transaction weeklyLevel", SPEND},
    {"transaction worldUnlocked", SPEND},
    {"transaction worldPack", SPEND},
    {"transaction IAP", SPEND + " transactionID transactionServer"},
    {"transaction levelReward", REWARD},
    {"transaction coinDoubler", REWARD},
    {"transaction worldCompleteReward", REWARD},
    {"transaction worldCompleteCoinDoubler", REWARD},
    {"transaction dailyPuzzleReward", REWARD},
    {"transaction dailyPuzzleCoinDoubler", REWARD},
    {"transaction tournamentReward", REWARD},
    {"transaction notificationReward", REWARD},
    {"transaction offerWall", REWARD},
    {"transaction rewardedVideo", REWARD},
    {"transaction vipDailyCoinReward", REWARD},
};

// Splits at any white space, so the leading spaces above do no harm. The result is a set: order
// doesn't matter and a repeated word counts once.
Keys Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// Gives the key used in VOCABULARY, such as "adStarted coinDoubler" or just "levelStarted". An
// ad's name is preferred to a transaction's. The event must have both eventName and eventParams,
// as a constant JSON object can't add a missing key.
std::string KindOf(const nlohmann::json& event) {
    const std::string name = event["eventName"];
    const std::string variant = event["eventParams"].value("adName", event["eventParams"].value("transactionName", ""));
    return variant.empty() ? name : name + " " + variant;
}

// Reads the first virtual currency on one side of a transaction, "productsReceived" or
// "productsSpent". A missing path gives 0, so ads, level events and purchases with real money can
// go through the same sum.
int CoinsIn(const nlohmann::json& parameters, const std::string& side) {
    const std::string path = "/" + side + "/virtualCurrencies/0/virtualCurrency/virtualCurrencyAmount";
    return parameters.value(nlohmann::json::json_pointer(path), 0);
}

/// One level short of finishing a world and of earning another, on a Thursday of a running tournament.
void Veteran(Profile& profile) {
    profile.player().SetStars(14);
    profile.player().SetCoins(2000);
    profile.meta().sessions = 5;
    profile.settings().rating.doNotAskAgain = true;
    profile.tournament().tutorialShown = true;
    profile.tournament().nickname = "Robin";
    // Levels count from 0 and pets1 has 25 of them, so 24 is the last one and a single victory
    // completes the world.
    SetProgress(profile, "pets1", Status::UNLOCKED, 24);
    SetProgress(profile, "jellyfish1", Status::UNLOCKED);
}

// Holds the running game and the steps of the session. Several steps tap a map button straight
// away and rely on the step before them to have waited for an idle map, so a new step should end
// there too.
class AnalyticsJourney : public testing::Test {
protected:
    // The same button is offered after a level, after a finished world and after the daily puzzle.
    // VOCABULARY lists a different ad and transaction for each of the three, so the callers need
    // all of these visits.
    void DoubleTheCoins() {
        TapWhenReady(game, "ButtonCoinMultiplyConfirm");
        WatchVideo(game);
    }

    void GoBackToTheMap() {
        TapWhenReady(game, "ButtonBack");
        game.WaitForIdleMap();
    }

    void FinishAWorldWithAHint() {
        game.Tap("pets1");
        WaitForPlay(game);
        // The hint has to be used before Solve, while there is still a level to help with. It is
        // the power-up that this step pays for, whereas the hint in jellyfish1 costs a video.
        game.Tap("ButtonHint");
        game.Solve();
        DoubleTheCoins();
        TapWhenReady(game, "ButtonNext");
        game.WaitForScreen("worldSelection");
        DoubleTheCoins();
        game.Answer("worldUnlocked", "ButtonClose");
    }

    void BuyAWorld() {
        game.WaitForIdleMap();
        game.Tap("pets2");
        game.Answer("worldLocked", "ButtonUnlockNow");
        game.Answer("worldUnlocked", "ButtonClose");
    }

    void DownloadAWorldAtTheSecondTryAndGiveUp() {
        // The failed download logs a warning that names the world, so it is allowed before
        // anything is tapped.
        AllowWarning("jellyfish1");
        std::string& server = Shared<platform::Deployment>().contentServer;
        // The new address is put together from the old one before exchange stores it, and
        // `working` keeps the old one. `server` is a reference into the shared Deployment, so the
        // game sees both changes.
        const std::string working = std::exchange(server, server + "/nowhere");
        game.WaitForIdleMap();
        game.Tap("jellyfish1");
        game.WaitForPopup("worldLoadError");
        // The address must be whole again before the popup is confirmed, because confirming tries
        // the download once more. The step thus leaves one failed and one completed download.
        server = working;
        game.Tap("ButtonConfirm");
        WaitForPlay(game);
        // The free hint is offered only after a delay, which the fixture's settings lower to 2.
        // Tapping earlier would use an ordinary hint and no video would follow.
        game.WaitUntil([&] { return game.Find("HintVideoIcon"); }, "the free hint");
        game.Tap("ButtonHint");
        WatchVideo(game);
        GoBackToTheMap();
    }

    void WinTheDailyMedalAndSkipTheWait() {
        game.Tap("ButtonDailyPuzzle");
        WinLevel(game);
        DoubleTheCoins();
        game.WaitForIdleMap();
        // The puzzle has just been won, so the second tap leads to a video that skips the wait.
        // The new level is then left unsolved.
        game.Tap("ButtonDailyPuzzle");
        WatchVideo(game);
        WaitForPlay(game);
        GoBackToTheMap();
    }

    void CatchUpOnTheWeek() {
        game.Tap("ButtonWeeklyPuzzle");
        game.WaitForScreen("weeklyPuzzle");
        // Three levels of the week are opened in three ways: freely, for coins and for a video.
        // Only the last button's name ends in "Video", so only there is an ad watched.
        for (const std::string_view button : {"ButtonPlay", "ButtonPlayCoins", "ButtonPlayRewardedVideo"}) {
            TapWhenReady(game, button);
            if (button.ends_with("Video"))
                WatchVideo(game);
            WinLevel(game);
            game.WaitForScreen("weeklyPuzzle");
            game.Wait(5);
        }
        GoBackToTheMap();
    }

    void SitThroughInterstitials() {
        // Interstitials are let in for this step alone. The clock moves on by 600 seconds before
        // each: the first comes on returning to the game, the second on leaving a level.
        Config::instance().SetValue("ads.interstitials.minimumLevel", 0);
        game.Pause();
        game.clock().Advance(600);
        game.Resume();
        WatchVideo(game);

        game.clock().Advance(600);
        game.Tap("landmarks1");
        WaitForPlay(game);
        game.Tap("ButtonBack");
        WatchVideo(game);
        game.WaitForIdleMap();
        // Puts interstitials out of reach again. Later steps also leave a level and resume the
        // game, and an ad there would cover the buttons they wait for.
        Config::instance().SetValue("ads.interstitials.minimumLevel", 1000);
    }

    void BuyAPackOfWorlds() {
        Config::instance().SetValue("worldPackSale.enabled", true);
        Config::instance().SetValue("worldPackSale.unlockStarThreshold", 0);
        // The sale is switched on while the map is already open. Going into a level and back opens
        // the map anew before the offer is tapped.
        game.Tap("landmarks1");
        WaitForPlay(game);
        GoBackToTheMap();
        game.Tap("WorldPackSale");
        game.Answer("worldPackSaleConfirmation", "ButtonPurchase");
        game.Answer("worldPackSaleFeedback", "ButtonConfirm");
        game.WaitForIdleMap();
    }

    void MuteTheMusicAndShop() {
        game.Tap("ButtonSettings");
        game.Answer("settings", "ButtonMusic");
        game.Tap("ButtonConfirm");
        TapWhenReady(game, "ButtonBuyCoins");
        // Both rows show a video and pay coins, but they are recorded as different transactions.
        // The store is still open after each round, while after the purchase below it has to be
        // opened again.
        for (const char* row : {"RowRewardedVideo", "RowOfferWall"}) {
            game.Answer("store", row);
            WatchVideo(game);
            game.Answer("coinsAwarded", "ButtonConfirm");
        }
        game.Answer("store", "RowCoins1");
        TapWhenReady(game, "ButtonSandboxBuy");
        game.Answer("purchaseFeedback", "ButtonConfirm");
        TapWhenReady(game, "ButtonBuyCoins");
        game.Answer("store", "RowVIP/ButtonBuy");
        game.Answer("vipPitch", "ButtonJoin");
        TapWhenReady(game, "ButtonSandboxBuy");
        game.Answer("coinsAwarded", "ButtonConfirm");
    }

    void ComeBackByAReminderAfterTheTournament() {
        // The cast to a reference throws if the game was set up with another scheduler, so the
        // step can't go on with the wrong one.
        auto& scheduler =
            dynamic_cast<platform::SilentNotificationScheduler&>(Shared<platform::NotificationScheduler>());
        game.Pause();
        // A copy is taken while the game is paused, since the list of pending notifications may
        // change once the clock moves and the game resumes.
        const platform::LocalNotification gift = scheduler.pending().at(1).notification;
        // Takes the clock from the morning to after 17:00, when the tournament is over and its
        // reward can be claimed. The notification is opened before Resume, so the game returns
        // with it already reported.
        game.clock().Advance(8 * 3600);
        scheduler.OnOpened.Raise(gift);
        game.Resume();
        game.Answer("coinsAwarded", "ButtonConfirm");
        game.Answer("tournamentClaim", "ButtonClaim");
        game.Wait(3);
    }

    // The low star thresholds open the weekly puzzle and the tournament to a player with 14 stars.
    // The start at 09:00 lies after the tournament's start hour of 8. The locale is provided too,
    // so that the session doesn't depend on the machine's language.
    MapGame game{{.profile = Veteran,
                  .config = {{"game.coinReward.interval", 1},
                             {"game.hint.timedOffer.delay", 2},
                             {"weeklyPuzzle.unlockStarThreshold", 1},
                             {"tournament.unlockStarThreshold", 1},
                             {"tournament.startHour", 8},
                             {"tournament.duration", 6},
                             {"tournament.defaultCoinReward", 10}},
                  .time = "2027-01-07T09:00:00",
                  .prepare = [](Runtime&) { Provide(std::make_shared<Locale>("en_US")); }}};
};

TEST_F(AnalyticsJourney, LeavesEveryEventWithItsKeysAndAccountsForEveryCoin) {
    const int coinsBefore = game.state().coins;
    FinishAWorldWithAHint();
    BuyAWorld();
    DownloadAWorldAtTheSecondTryAndGiveUp();
    WinTheDailyMedalAndSkipTheWait();
    CatchUpOnTheWeek();
    SitThroughInterstitials();
    BuyAPackOfWorlds();
    MuteTheMusicAndShop();
    ComeBackByAReminderAfterTheTournament();
    // The balance is read while the game still runs; the events are read only after Quit, when the
    // session has nothing more to write.
    const int coinsAfter = game.state().coins;
    game.Quit();

    // A copy from which each kind is struck out when it is met. Striking it out again does
    // nothing, so events may repeat; what remains at the end was never raised.
    std::map<std::string, std::string> unseen = VOCABULARY;
    int coinsMoved = 0;
    for (const auto& event : ReadEvents(game.profileFolder() / "analytics.jsonl")) {
        const std::string kind = KindOf(event);
        const auto& parameters = event["eventParams"];
        // Stops at an unknown kind, as the lookup with at() below would throw.
        ASSERT_TRUE(VOCABULARY.contains(kind)) << event;
        unseen.erase(kind);

        Keys keys;
        for (const auto& [key, value] : parameters.items())
            keys.insert(key);
        // Any event may name the tournament that is running.
        if (kind != "tournamentComplete")
            keys.erase("tournamentID");
        // The sets must match exactly, so an extra key fails just like a missing one.
        EXPECT_EQ(keys, Words(VOCABULARY.at(kind) + COMMON)) << event;
        // A reward of 20 adds 20 and a price of 100 takes 100 away. A change of coins without a
        // transaction, or a transaction counted twice, shows up as a difference from the player's
        // balance.
        coinsMoved += CoinsIn(parameters, "productsReceived") - CoinsIn(parameters, "productsSpent");
    }
    EXPECT_THAT(unseen, testing::IsEmpty());
    EXPECT_EQ(coinsMoved, coinsAfter - coinsBefore);
}

} // namespace
