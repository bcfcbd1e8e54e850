/*
 * Checks the player's ID and what reaches the reports, then the coin payments that are reported as
 * transactions. A payment joins three things: the change of balance, the delivery of the goods
 * through a callback and the save. The tests therefore look at the balance, the delivered goods
 * and the events together, partly after a restart.
 */
#include "platform/IdentityService.h"
#include "services/ServicesGame.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/rewards/Coins.h"

namespace services::test {
namespace {

using namespace engine;

TEST(Analytics, ThePlayerIDComesFromTheDevicesHexDigits) {
    // One hex digit, as in "xyz-f", counts as none. The last two devices share their first 17
    // digits and get the same ID, so braces, dashes, case and the digits beyond those make no
    // difference.
    const std::pair<const char*, const char*> cases[] = {
        {"", "0000-0000-0000"},
        {"xyz-f", "0000-0000-0000"},
        {"ff", "zw==-====-0000"},
        {"00443214c74254b635cf84653a56d7c6", "0123-4567-89ab"},
        {"{0044-3214-C742-54B6-3}", "0123-4567-89ab"},
    };
    for (const auto& [device, id] : cases)
        EXPECT_EQ(AnalyticsManager::GetUserID(device), id) << device;
}

TEST(Analytics, ThePlayerIDOutlastsTheSession) {
    ServicesGame game;
    const std::string user = AnalyticsManager::userID();
    const std::string session = AnalyticsManager::sessionID();
    game.Restart();
    EXPECT_EQ(dynamic_cast<platform::LocalIdentityService&>(Shared<platform::IdentityService>()).userID(), user);
    EXPECT_NE(AnalyticsManager::sessionID(), session);
}

TEST(Analytics, NothingIsReportedWhileTrackingIsOff) {
    ServicesGame game;
    AnalyticsManager& hub = AnalyticsManager::instance();
    hub.SetTracking(false);
    // What is reported while tracking is off is dropped and not queued: after it is back on, only
    // n = 2 appears.
    hub.ReportEvent("event", {{"n", 1}});
    hub.ReportTransaction("event", {}, Goods::Coins(1), {});
    hub.SetTracking(true);
    hub.ReportEvent("event", {{"n", 2}});
    EXPECT_EQ(game.Events("event"), R"([{"n": 2}])"_events);
}

TEST(Coins, APaymentIsSavedWithItsGoodsOrNotMadeAtAll) {
    ServicesGame game;
    const Goods hint = Goods::Item("powerUp", "hint");
    const auto deliver = [&] { ++game.profile().player().hintsUsed; };
    EXPECT_FALSE(SpendCoins(INITIAL_COINS + 1, hint, deliver));
    EXPECT_TRUE(SpendCoins(INITIAL_COINS, hint, deliver));
    EXPECT_EQ(game.Events("transaction"), R"([{"transactionName": "powerUp", "transactionType": "SPEND",
        "userStarBalance": 0, "userCoinBalance": 0, "spent": "300 currency coins", "received": "1 powerUp hint"}])"_events);

    // Nothing here calls Save, so the empty balance and the used hint can only have been stored by
    // the payment itself. The count of 1 also shows that the refused payment delivered nothing.
    game.Restart();
    EXPECT_EQ(game.coins(), 0);
    EXPECT_EQ(game.profile().player().hintsUsed, 1);
}

TEST(Coins, ANegativeAmountIsNeitherSpentNorGranted) {
    support::ExpectWarning("Refused a price of -1000 coins for 'powerUp'");
    support::ExpectWarning("Refused to grant -5 coins as 'levelReward'");
    ServicesGame game;
    bool delivered = false;
    // Subtracting a price of -1000 would add 1000 coins, so it is refused before the goods are
    // handed over.
    EXPECT_FALSE(SpendCoins(-1000, Goods::Item("powerUp", "hint"), [&] { delivered = true; }));
    EXPECT_FALSE(GrantCoins(-5, "levelReward"));
    EXPECT_FALSE(delivered);
    EXPECT_EQ(game.coins(), INITIAL_COINS);
    EXPECT_TRUE(game.Events("transaction").empty());
}

} // namespace
} // namespace services::test
