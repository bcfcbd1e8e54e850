/*
 * Starts games with prices or multipliers that make no sense, from the game's configuration or a
 * stored server one, and checks that the player gains no coins and gets no world below its
 * catalogue price. Each test names its warnings before it creates the game, which starts with 300
 * coins.
 */
#include "support/LogWatch.h"
#include "support/MapGame.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace foundation;
using namespace support;

constexpr int COINS = 300;

GameSetup WithCoinsAnd(Json config) {
    return {.profile = [](Profile& profile) { profile.player().SetCoins(COINS); }, .config = std::move(config)};
}

TEST(HostileConfiguration, NegativeHintPricesNeverPayThePlayer) {
    ExpectWarning("'game.hint.priceFirst' of -1000");
    ExpectWarning("'game.hint.priceSecond' of -1000");
    MapGame game(WithCoinsAnd({{"game.hint.priceFirst", -1000}, {"game.hint.priceSecond", -1000}}));
    game.Tap("pets1");
    WaitForPlay(game);
    // Two rounds, because the first and the second hint have separate prices.
    for (int hint = 0; hint < 2; ++hint) {
        game.Tap("ButtonHint");
        game.Wait(1);
    }
    // Only an upper bound: whatever price takes the place of -1000, a hint must not add coins.
    EXPECT_LE(game.state().coins, COINS);
    EXPECT_EQ(game.profile().player().coins(), game.state().coins);
}

TEST(HostileConfiguration, ANegativeWorldPriceMultiplierCostsTheCataloguePrice) {
    ExpectWarning("'general.worldPriceMultiplier' of -3.5");
    MapGame game(WithCoinsAnd({{"general.worldPriceMultiplier", -3.5}}));
    // The ">" before the digits rules out a longer number such as 1250.
    EXPECT_THAT(game.TextOf("wildlife1/PriceText"), testing::EndsWith(">250"));
    game.Tap("wildlife1");
    game.WaitForPopup("worldLocked");
    game.Tap("ButtonUnlockNow");
    EXPECT_EQ(game.state().coins, COINS - 250);
}

TEST(HostileConfiguration, ANegativeHintPriceFromTheServerCostsTheGamesOwnPrice) {
    ExpectWarning("'game.hint.priceFirst' of -1000 is not between 0 and 1000000; 25 is used instead");
    GameSetup setup = WithCoinsAnd(Json::object());
    // Puts the server's answer into the data folder, where the key has underscores in place of
    // dots.
    setup.prepare = [](Runtime& runtime) {
        WriteFile(runtime.dataFolder() / "remote-config.json", R"({"parameters": {"game_hint_priceFirst": -1000}})");
    };
    MapGame game(setup);
    game.Tap("pets1");
    WaitForPlay(game);
    game.Tap("ButtonHint");
    game.Wait(1);
    EXPECT_EQ(game.state().coins, COINS - 25);
}

TEST(HostileConfiguration, AWorldPriceMultiplierThatWouldGiveWorldsAwayCostsTheCataloguePrice) {
    AllowWarning("'general.worldPriceMultiplier' of");
    // Negative zero passes a test for less than 0, two values are text instead of numbers, and
    // 0.01 is positive but would cut 250 to 2.5.
    for (const Json& multiplier : {Json(-0.0), Json("abc"), Json("NaN"), Json(0.01)}) {
        SCOPED_TRACE(multiplier.dump());
        MapGame game(WithCoinsAnd({{"general.worldPriceMultiplier", multiplier}}));
        EXPECT_THAT(game.TextOf("wildlife1/PriceText"), testing::EndsWith(">250"));
    }
}

} // namespace
