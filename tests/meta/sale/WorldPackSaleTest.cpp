/*
 * Runs the world pack sale inside a whole game and checks when a sale exists, what it costs and
 * what ends it. A case builds its game from settings and a profile, some with a sale already
 * stored, and then questions the shared manager. After the clock or the worlds change, a Refresh()
 * or a Step() comes before the check, because the sale is brought up to date there. Restarts show
 * which parts of a sale live in the saved profile.
 */
#include "meta/sale/WorldPackSaleManager.h"
#include "puzzle/worlds/LevelManager.h"
#include "support/LogWatch.h"
#include "support/MapGame.h"

#include <gmock/gmock.h>

namespace meta {
namespace {

using namespace engine;
using namespace foundation;
using support::MapGame;

/// Sales of 24 hours every 48, at 60%.
support::GameSetup WithSales(const Json& config = Json::object(), std::function<void(Profile&)> profile = {}) {
    support::GameSetup setup{.profile = std::move(profile),
                             .config = {{"worldPackSale.enabled", true},
                                        {"worldPackSale.unlockStarThreshold", 0},
                                        {"worldPackSale.discount", 60},
                                        {"worldPackSale.duration", 24},
                                        {"worldPackSale.interval", 48}}};
    // Replaces single keys and leaves the other defaults standing, so a case names just the
    // settings in which it differs.
    setup.config.update(config);
    return setup;
}

/// A sale that began this morning. The first three locked worlds cost 210, 220 and 230.
auto StoredSale(std::string first = "landscapes1") {
    // The name is captured by value because the function runs later, while the game is being set
    // up, when the parameter of StoredSale is gone.
    return [first](Profile& profile) {
        ProfileWorldPackSale& sale = profile.worldPackSale();
        sale.worlds = {first, "pets2", "landmarks1"};
        sale.startTime = DateTime(2027, 1, 4, 8);
        sale.endTime = sale.startTime.AddHours(24);
        sale.nextTime = sale.startTime.AddHours(48);
    };
}

// Fetched anew at each call, so no case holds a reference across game.Restart().
WorldPackSaleManager& Sale() {
    return WorldPackSaleManager::instance();
}

TEST(WorldPackSale, ANewSaleAimsAtThePriceBoundsAndSurvivesARestart) {
    // The bounds apply to the discounted price: at 60%, the three worlds together must cost
    // between 1167 and 1584 in full.
    MapGame game(WithSales({{"worldPackSale.minimumPrice", 700}, {"worldPackSale.maximumPrice", 950}}));
    const auto worlds = Sale().worlds().value();
    const int price = Sale().discountedPrice();
    EXPECT_EQ(Sale().fullPrice(), worlds[0]->price + worlds[1]->price + worlds[2]->price);
    // The discount is the share that is paid, not the share taken off, and the division drops the
    // fraction.
    EXPECT_EQ(price, Sale().fullPrice() * 60 / 100);
    EXPECT_THAT(price, testing::AllOf(testing::Ge(700), testing::Le(950)));
    EXPECT_TRUE(worlds[0]->index > worlds[1]->index && worlds[1]->index > worlds[2]->index);

    game.Restart();
    EXPECT_TRUE(Sale().active());
    EXPECT_EQ(Sale().discountedPrice(), price);
}

TEST(WorldPackSale, IsOnOnlyWithinItsWindowAndIsThenRenewed) {
    MapGame game(WithSales(Json::object(), StoredSale()));
    // The window includes its start and excludes its end: the sale is on at 07:59 on the 5th and
    // off at 08:00. From then until the 6th at 08:00 there is a pause without a sale.
    const std::pair<std::string_view, bool> moments[] = {{"2027-01-04T07:59:00", false},
                                                         {"2027-01-05T07:59:00", true},
                                                         {"2027-01-05T08:00:00", false},
                                                         {"2027-01-06T07:59:00", false}};
    for (const auto& [time, active] : moments) {
        game.SetTime(time);
        Sale().Refresh();
        EXPECT_EQ(Sale().active(), active) << time;
    }
    // The stored nextTime. Here a single frame must bring the new sale, with no call to Refresh().
    game.SetTime("2027-01-06T08:00:00");
    game.Step();
    EXPECT_TRUE(Sale().active());
    EXPECT_NEAR(Sale().timeRemaining().totalHours(), 24, 0.01);
}

TEST(WorldPackSale, ChargesOnceAndOnlyWhatThePlayerHas) {
    MapGame game(WithSales({{"general.worldPriceMultiplier", 1.25}}, StoredSale()));
    // The plain product would be 660 * 1.25 = 825, so 820 also pins the rounding of the multiplied
    // prices.
    EXPECT_EQ(Sale().fullPrice(), 820);
    // One coin short, since 820 * 60 / 100 is 492.
    game.profile().player().SetCoins(491);
    EXPECT_FALSE(Sale().Purchase());
    game.profile().player().SetCoins(1000);
    EXPECT_TRUE(Sale().Purchase());
    // The 508 coins left would pay for a second pack, so this refusal comes from the sale being
    // over and not from the balance.
    EXPECT_FALSE(Sale().Purchase());
    ASSERT_EQ(game.Events("transaction").size(), 1);
    EXPECT_EQ(game.Events("transaction")[0]["received"], "1 worldPack landscapes1,pets2,landmarks1");

    game.Restart();
    EXPECT_EQ(game.state().coins, 1000 - 492);
    EXPECT_FALSE(Sale().active());
}

TEST(WorldPackSale, EndsWhenOneOfItsWorldsOpensOtherwise) {
    MapGame game(WithSales(Json::object(), StoredSale()));
    // A world outside the pack leaves the sale alone; pets2, the second in the pack, ends it.
    puzzle::LevelManager::instance().UnlockWorld(GameMode::BASIC, "wildlife1");
    EXPECT_TRUE(Sale().active());
    puzzle::LevelManager::instance().UnlockWorld(GameMode::BASIC, "pets2");
    game.Step();
    EXPECT_FALSE(game.Find("WorldPackSale"));
}

TEST(WorldPackSale, ThereIsNoneOnBadTerms) {
    support::ExpectWarning("unknown world 'gone'");
    const support::GameSetup setups[] = {
        WithSales({{"worldPackSale.discount", 0}}),
        WithSales({{"worldPackSale.unlockStarThreshold", 7}}),
        WithSales(Json::object(), StoredSale("gone")),
        // Enough stars to have opened every world.
        WithSales(Json::object(), [](Profile& profile) { profile.player().SetStars(9999); }),
    };
    for (const auto& setup : setups) {
        MapGame game(setup);
        // Plenty of coins, so that Purchase() can fail only for want of a sale.
        game.profile().player().SetCoins(9999);
        EXPECT_FALSE(game.Find("WorldPackSale")) << setup.config;
        EXPECT_FALSE(Sale().Purchase()) << setup.config;
    }
}

TEST(WorldPackSale, ARefusedDiscountGivesWayToTheGamesOwn) {
    support::ExpectWarning("'worldPackSale.discount' of -5 is not between 0 and 100; 60 is used instead");
    // Unlike 0, which is accepted and means no sale, a value out of range is replaced, and the
    // stored sale goes on.
    MapGame game(WithSales({{"worldPackSale.discount", -5}}, StoredSale()));
    EXPECT_TRUE(game.Find("WorldPackSale"));
}

} // namespace
} // namespace meta
