/*
 * Tests the prize draw on its own and then the popup that pays the prizes out. The popup tests
 * start a whole game, open a pack by its id and follow the coins, the transaction events and the
 * open popup.
 */
#include "meta/gacha/GachaManager.h"
#include "support/LogWatch.h"
#include "support/MapGame.h"
#include "ui/menus/PopupManager.h"

#include <gmock/gmock.h>

namespace meta {
namespace {

using namespace engine;
using support::MapGame;

void Open(std::string_view packID) {
    ui::PopupManager::instance().Show("gacha", ui::Params{{"gachaPackID", packID}});
}

TEST(GachaPack, RanksItsPrizesAndDrawsThemByWeight) {
    const GachaPack pack = GachaPack::Deserialize(ParseJson(R"({"items": [
        {"id": "c", "coins": 200, "chance": 5}, {"id": "a", "coins": 10, "chance": 70},
        {"id": "b", "coins": 50, "chance": 25}]})"));
    EXPECT_EQ(pack.GetBestItem()->id, "c");
    Random random;
    // Rank 0 is the likeliest prize and rank 2 the rarest, here also the best.
    std::array<int, 3> drawsByRank{};
    for (int draw = 0; draw < 10'000; ++draw)
        ++drawsByRank.at(pack.GetRandomItem(random)->rank);
    // A chance of 70 in 100 gives 7000 of 10,000 draws. The unseeded generator makes the count
    // vary, and the margins are over four standard deviations wide.
    EXPECT_NEAR(drawsByRank[0], 7000, 200);
    EXPECT_NEAR(drawsByRank[1], 2500, 200);
    EXPECT_NEAR(drawsByRank[2], 500, 100);
    EXPECT_FALSE(GachaPack().GetRandomItem(random));
    EXPECT_FALSE(GachaPack().GetBestItem());
}

TEST(GachaPopup, ThreeBoxesPayEachPrizeOnceWhetherWatchedOrSkipped) {
    MapGame game;
    Open("giftBoxes");
    game.WaitForPopup("gacha");
    game.Key("Escape");
    game.Tap("Gift1");
    // Nothing is paid at the moment of the tap; the prize arrives during the wait.
    EXPECT_EQ(game.state().coins, 300);
    game.Wait(2);
    // The prize is random, so it is measured and then compared with the text and the balance.
    const int first = game.state().coins - 300;
    EXPECT_THAT(game.TextOf("Gift1/CounterText"), testing::EndsWith(fmt::format(">{}", first)));
    EXPECT_EQ(game.Events("transaction").at(0)["userCoinBalance"], 300);
    EXPECT_EQ(game.Events("transaction").at(0)["transactionName"], "giftBoxes");
    game.Tap("Gift0");
    game.Wait(2);
    EXPECT_EQ(game.state().coins, 300 + first) << "a further box takes a video";

    for (const auto box : {"Gift0", "Gift2"}) {
        game.Tap("ButtonGetMoreConfirm");
        WatchVideo(game);
        game.Tap(box);
        game.Tap("ButtonSkip");
        game.Wait(2);
    }
    // The order of the prizes does not matter: the sum comes to 560 when each of the three is paid
    // once.
    EXPECT_EQ(game.state().coins, 300 + 10 + 50 + 200);
    game.Key("Escape");
    EXPECT_EQ(game.state().popup, "");
}

TEST(GachaPopup, ClosesOnAnUnknownOrShortPack) {
    MapGame game;
    // Two items are too few for the popup's three boxes, and the warning is the same as for an
    // unknown id.
    GachaManager::instance().ReadPacks(ParseJson(
        R"({"packs": {"short": {"visual": "Prefabs/Gacha/GiftBox", "items": [{"coins": 1}, {"coins": 2}]}}})"));
    for (const auto pack : {"unknown", "short"}) {
        support::ExpectWarning(fmt::format("no pack '{}'", pack));
        Open(pack);
        game.Step();
        EXPECT_EQ(game.state().popup, "");
        EXPECT_TRUE(game.CanTap("ButtonSettings"));
    }
}

} // namespace
} // namespace meta
