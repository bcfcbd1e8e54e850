/*
 * Checks when ads may show, what they do to the music and the layout, and how coins earned on the
 * offer wall reach the player. Play turns a short script into calls, clock steps and service
 * events, so that the rules for interstitials can be written as a table. The other tests let an ad
 * or the wall open, then close it, restart under it or raise the service's events by hand. Earned
 * coins wait in the offer wall manager until they are claimed, which the store does when it opens.
 */
#include "foundation/audio/MusicManager.h"
#include "platform/ads/OfferWallService.h"
#include "services/Plugins.h"
#include "services/ServicesGame.h"
#include "services/ads/AdvertisingManager.h"
#include "services/ads/BannerAdSpacer.h"
#include "services/ads/FyberOfferWallManager.h"
#include "services/ads/RewardedVideo.h"
#include "services/notifications/NotificationManager.h"
#include "support/Doubles.h"

#include <limits>
#include <sstream>

namespace services::test {
namespace {

using namespace engine;
using namespace platform;
using foundation::MusicManager;

AdvertisingManager& ads() {
    return AdvertisingManager::instance();
}

/// Plays a script of steps, and gives a letter for each chance of an interstitial: Y when one showed, else n.
std::string Play(ServicesGame& game, const std::string& script) {
    std::string outcomes;
    // Ads end without a frame, so that the clock moves only as the script says.
    const auto note = [&] {
        // Whether an ad shows must be read before the completion is raised, as that ends it.
        outcomes += ads().fullScreenAdShowing() ? 'Y' : 'n';
        Shared<AdService>().OnInterstitialCompleted.Raise({});
    };
    std::istringstream words(script);
    for (std::string step; words >> step;) {
        double number = 0;
        // A step whose number is missing matches no branch and ends in the failure below; the
        // failed stream then stops the loop as well.
        if (step == "try") {
            ads().ShowInterstitial();
            note();
        } else if (step == "away" && words >> number) {
            // The clock has to move between the two calls, so that the time counts as spent away
            // from the game.
            game.runtime().SetPaused(true);
            game.clock().Advance(number);
            game.runtime().SetPaused(false);
            note();
        } else if (step == "wait" && words >> number) {
            game.clock().Advance(number);
        } else if (step == "delay" && words >> number) {
            ads().DelayInterstitial(static_cast<float>(number));
        } else if (step == "stars" && words >> number) {
            game.profile().player().SetStars(static_cast<int>(number));
        } else if (step == "video" || step == "skip") {
            ads().ShowRewardedVideo({}, {});
            AdService& service = Shared<AdService>();
            (step == "video" ? service.OnRewardedVideoCompleted : service.OnRewardedVideoSkipped).Raise({});
        } else if (step == "spare") {
            ads().SetShowInterstitialOnResume(false);
        } else if (step == "reminder") {
            NotificationManager::instance().notifications().emplace();
        } else if (step == "taken") {
            NotificationManager::instance().notifications().pop();
        } else if (step == "buy") {
            // The flag alone is not enough here: the manager is told to look at the profile again.
            game.profile().player().adsRemoved = true;
            ads().RefreshAdsEnabled();
        } else {
            ADD_FAILURE() << "unknown step " << step;
        }
    }
    return outcomes;
}

TEST(Ads, InterstitialsFollowTheRules) {
    // In the delay script the first ad shows at once. With a delay of 5, 5 s is still too soon and
    // 6 s is enough, although the interval is 60; a delay of 100 then blocks 99 s. A completed
    // video works likewise: its grace of 10 s stands in for the interval, so 11 s will do. In the
    // reminder script the pending notification blocks the first return without using up "spare",
    // which is spent on the second, and the third shows an ad.
    const struct {
        const char* rule;
        const char* script;
        const char* outcomes;
        // How many interstitials are reported as shown on a return; those from "try" are not
        // reported under that name.
        std::size_t resumeEvents = 0;
    } cases[] = {
        {"strictly more than the interval", "try wait 60 try wait 0.01 try", "YnY"},
        {"enough stars", "stars 2 try away 99 stars 3 try", "nnY"},
        {"none once removed", "buy try away 99", "nn"},
        {"a delay replaces the wait", "try delay 5 wait 5 try wait 1 try delay 100 wait 99 try", "YnYn"},
        {"grace after a video", "try video wait 10 try wait 1 try", "YnY"},
        {"no grace after a skipped one", "skip try", "Y"},
        {"strictly more than 30 s away", "away 30 away 31", "nY", 1},
        {"a return keeps to the interval", "try away 45 away 45", "YnY", 1},
        {"only a return that would show one is spared", "spare away 10 away 31 away 31", "nnY", 1},
        {"a reminder goes first", "spare reminder away 31 taken away 31 away 31", "nnY", 1},
    };
    for (const auto& test : cases) {
        ServicesGame game({.profile = [](auto& profile) { profile.player().SetStars(3); },
                           .config = {{"ads.interstitials.minimumInterval", 60},
                                      {"ads.interstitials.minimumLevel", 3},
                                      {"ads.rewardedVideo.gracePeriod", 10}}});
        EXPECT_EQ(Play(game, test.script), test.outcomes) << test.rule;
        const auto event = R"({"adType": "interstitial", "adName": "appResume"})"_events;
        // Builds an array with that many copies of the event, which is empty for a count of 0.
        EXPECT_EQ(game.Events("adStarted"), nlohmann::json(test.resumeEvents, event)) << test.rule;
    }
}

TEST(Ads, MutingTheMusicNeverReachesTheProfile) {
    // The calls are only stored here and look up their managers when run, so the list can be made
    // before the game exists.
    const std::function<void()> shows[] = {[] { ads().ShowInterstitial(); }, [] { ads().ShowRewardedVideo({}, {}); },
                                           [] { FyberOfferWallManager::instance().Show({}, {}); }};
    ServicesGame game({.config = {{"ads.interstitials.minimumLevel", 0}, {"ads.interstitials.minimumInterval", 0}}});
    for (const auto& show : shows) {
        show();
        game.Answer("ButtonAdClose");
        EXPECT_FALSE(MusicManager::instance().muted());

        show();
        EXPECT_TRUE(MusicManager::instance().muted());
        // Saves and restarts while the ad is still open and the music muted. The stored volume
        // must be 1, or the game would start silent.
        game.profile().Save();
        game.Restart();
        EXPECT_EQ(game.profile().settings().audio.musicVolume, 1);
    }
}

TEST(Ads, AVideoEndsOnceAndItsReadinessIsCached) {
    const auto service = std::make_shared<support::UnreliableAds>();
    ServicesGame game({.prepare = Using<AdService>(service)});
    ads().CanShowRewardedVideo();
    game.Wait(0.9);
    ads().CanShowRewardedVideo();
    // The second question came 0.9 s after the first and was answered without asking the service
    // again.
    EXPECT_EQ(service->readinessQueries, 1);

    std::string endings;
    const auto watch = [&] {
        return WatchRewardedVideo(
            {"spot"}, [&] { endings += 'C'; }, [&] { endings += 'S'; });
    };
    service->videoFails = true;
    EXPECT_TRUE(watch());
    // The video has already ended as skipped, so this late completion must not add a C.
    service->OnRewardedVideoCompleted.Raise({});
    service->videoReady = false;
    // No wait comes between, yet the new answer counts: readiness cached before the video is not
    // served after it.
    EXPECT_FALSE(ads().CanShowRewardedVideo());
    EXPECT_FALSE(watch());
    EXPECT_EQ(endings, "S");
    EXPECT_FALSE(game.state().busy);
}

TEST(Ads, ScreensMakeRoomForTheBannerUntilAdsAreRemoved) {
    ServicesGame game({.config = {{"ads.banners.minimumLevel", 1}}});
    SceneObject& area = game.runtime().scene().root().CreateChild("Area");
    area.SetPlacement(Placement::Stretched());
    area.AddComponent<BannerAdSpacer>();
    const Rect whole = area.worldRect();

    EXPECT_FALSE(ads().CanShowBanner());
    game.profile().player().SetStars(1);
    ads().ShowBanner();
    // False for another reason than above: the stars now suffice, but a banner is already up.
    EXPECT_FALSE(ads().CanShowBanner());
    EXPECT_EQ(area.worldRect(), (Rect{{0, 130}, whole.max}));

    game.profile().subscription().subscribed = true;
    ads().RefreshAdsEnabled();
    // The area gets its full height back once a frame has run.
    game.Step();
    EXPECT_EQ(area.worldRect(), whole);
}

TEST(OfferWall, PaysInTheStoreForAnOfferThatWasSeenOut) {
    ServicesGame game;
    game.Open("store");
    game.Tap("RowOfferWall");
    // Closed at once, so nothing was earned; the second visit lasts 3 s and brings 20 coins.
    game.Answer("ButtonAdClose");
    game.Wait(0.5);
    EXPECT_EQ(game.coins(), INITIAL_COINS);

    game.Tap("RowOfferWall");
    game.Wait(3);
    game.Answer("ButtonAdClose");
    game.WaitForPopup("coinsAwarded");
    game.Tap("ButtonConfirm");
    game.Wait(1);
    EXPECT_EQ(game.state().popup, "store");
    EXPECT_EQ(game.Events("transaction"), R"([{"transactionName": "offerWall", "transactionType": "REWARD",
        "userStarBalance": 0, "userCoinBalance": 320, "received": "20 currency coins"}])"_events);
}

TEST(OfferWall, EarnedCoinsSurviveQuittingOnTheWallAndArePaidOnce) {
    ServicesGame game;
    FyberOfferWallManager::instance().Show({}, {});
    game.Wait(3.5);

    // Quits with the wall still open. The coins are remembered but not yet added, and opening the
    // store pays them.
    game.Restart();
    EXPECT_EQ(game.coins(), INITIAL_COINS);
    game.Open("store");
    game.WaitForPopup("coinsAwarded");

    // The popup is left unconfirmed, so the payment must have been saved by the time it appeared.
    game.Restart();
    EXPECT_EQ(game.coins(), INITIAL_COINS + 20);
    EXPECT_FALSE(FyberOfferWallManager::instance().CanClaimReward());
}

TEST(OfferWall, WaitsForConsentAndChecksEveryAmount) {
    using Limits = std::numeric_limits<double>;
    ServicesGame game({.consentGranted = false});
    auto& wall = FyberOfferWallManager::instance();
    // Of these six amounts two become rewards: 12.2, rounded up to 13, and one capped at the
    // largest int. They are held back until consent is given.
    for (const double coins : {12.2, 0.0, -5.0, Limits::quiet_NaN(), Limits::infinity(), 1e300})
        Shared<OfferWallService>().OnCurrencyEarned.Raise({coins, "id", "coins", "Coins", true});
    EXPECT_EQ(wall.ClaimReward(), 0);

    GrantConsent();
    game.Step();
    EXPECT_EQ(wall.ClaimReward(), 13);
    EXPECT_EQ(wall.ClaimReward(), std::numeric_limits<int>::max());
    EXPECT_FALSE(wall.CanClaimReward());
    // The balance stops at the largest int, since adding the second reward to the coins already
    // there would overflow.
    EXPECT_EQ(game.coins(), std::numeric_limits<int>::max());
}

} // namespace
} // namespace services::test
