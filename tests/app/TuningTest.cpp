/*
 * Reads the configuration of a game started without overrides and checks that prices,
 * advertisements and features stay within bounds that suit a new player.
 */
#include "foundation/config/Config.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

TEST(Tuning, ThePackedConfigurationIsKindToANewPlayer) {
    const support::TestGame game;
    // A missing key reads as 0, which fails the fixed lower bounds below.
    const auto value = [](std::string_view key) { return foundation::Config::instance().GetValue(key, 0); };

    EXPECT_GE(value("profile.initialCoins"), 3 * value("game.hint.priceThird"));
    EXPECT_GE(value("game.hint.tutorialStarThreshold"), 1) << "not over the first tutorial";
    EXPECT_GE(value("ads.banners.minimumLevel"), 15) << "a banner comes as a level starts, the 16th at 15 stars";
    EXPECT_GT(value("ads.interstitials.minimumLevel"), 15) << "this one comes on leaving, with the level's star";
    EXPECT_GE(value("game.hint.timedOffer.unlockStarThreshold"), 15);
    EXPECT_GE(value("ads.interstitials.minimumInterval"), 180);
    EXPECT_GE(value("ads.rewardedVideo.gracePeriod"), 180) << "it replaces the wait for the next interstitial";

    int previous = 0;
    for (const std::string feature : {"dailyPuzzle", "weeklyPuzzle", "tournament", "worldPackSale"}) {
        const int stars = value(feature + ".unlockStarThreshold");
        // The exchange hands back the previous threshold while storing this one, so thresholds
        // must rise strictly: 10, 20, 20 would fail at the third. The last one stays in previous
        // for the limit below.
        EXPECT_GT(stars, std::exchange(previous, stars)) << feature;
    }
    EXPECT_LE(previous, 40);
}
