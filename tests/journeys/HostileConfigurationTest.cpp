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
    for (int hint = 0; hint < 2; ++hint) {
        game.Tap("ButtonHint");
        game.Wait(1);
    }
    EXPECT_LE(game.state().coins, COINS);
    EXPECT_EQ(game.profile().player().coins(), game.state().coins);
}

TEST(HostileConfiguration, ANegativeWorldPriceMultiplierCostsTheCataloguePrice) {
    ExpectWarning("'general.worldPriceMultiplier' of -3.5");
    MapGame game(WithCoinsAnd({{"general.worldPriceMultiplier", -3.5}}));
    EXPECT_THAT(game.TextOf("wildlife1/PriceText"), testing::EndsWith(">250"));
    game.Tap("wildlife1");
    game.WaitForPopup("worldLocked");
    game.Tap("ButtonUnlockNow");
    EXPECT_EQ(game.state().coins, COINS - 250);
}

} // namespace
