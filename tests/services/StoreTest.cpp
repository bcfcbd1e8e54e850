/*
 * Plays purchases, membership and rewarded videos through the real popups and checks what the
 * player ends up with. A purchase runs from a tapped button through the sandbox's sheet to the
 * store manager, and is then judged by the coins, the ads, the analytics events and what survives
 * a restart. Tests of rarer cases skip the popups and raise OnPurchased on the billing service
 * themselves, or put a double in its place. Each restart attaches a new recorder, so events are
 * counted per run while coins carry over.
 */
#include "engine/text/Text.h"
#include "platform/billing/SandboxBilling.h"
#include "services/ServicesGame.h"
#include "services/ads/AdvertisingManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/rewards/WaitingRewards.h"
#include "services/store/Catalog.h"
#include "services/store/StoreManager.h"
#include "services/store/VIPManager.h"
#include "services/store/WorldSeller.h"
#include "support/Doubles.h"

#include <limits>

namespace services::test {
namespace {

using namespace engine;
using namespace platform;
using testing::HasSubstr;
using testing::Not;

/// "500 coins for 99 USD", or "vip for 0 USD".
std::vector<std::string> Purchases(const ServicesGame& game) {
    // Call this only while every transaction so far is a purchase: the const operator[] needs its
    // keys to exist, and a reward's event has no "productsSpent". Goods are named by their first
    // item, or by the amount of their first currency if there are no items.
    std::vector<std::string> purchases;
    for (const auto& event : game.Events("transaction")) {
        const auto& received = event["productsReceived"];
        const auto& money = event["productsSpent"]["realCurrency"];
        const std::string goods =
            received.contains("items")
                ? received["items"][0]["item"]["itemName"].get<std::string>()
                : received["virtualCurrencies"][0]["virtualCurrency"]["virtualCurrencyAmount"].dump() + " coins";
        purchases.push_back(fmt::format("{} for {} {}", goods, money["realCurrencyAmount"].dump(),
                                        money["realCurrencyType"].get<std::string>()));
    }
    return purchases;
}

/// Cancels the purchase that the button starts, with the sheet's button and with the back key, and then completes it.
void CancelThenBuy(ServicesGame& game, std::string_view button) {
    // The checks after cancelling compare with a new player's state, so the game must come here
    // with its initial coins, with ads on and with no purchase made. That allows one call per
    // game. The popup that held the button must still be open after both ways of cancelling.
    const std::string popup = game.state().popup;
    game.Tap(button);
    EXPECT_TRUE(game.state().busy);
    game.Answer("ButtonSandboxCancel");
    game.Tap(button);
    game.Key("Escape");
    game.Wait(0.5);
    EXPECT_FALSE(game.state().busy);
    EXPECT_EQ(game.state().popup, popup);
    EXPECT_EQ(game.coins(), INITIAL_COINS);
    EXPECT_TRUE(AdvertisingManager::instance().adsEnabled());
    EXPECT_THAT(Purchases(game), testing::IsEmpty());

    game.Tap(button);
    game.Answer("ButtonSandboxBuy");
    EXPECT_FALSE(game.state().busy);
}

void AcceptThanks(ServicesGame& game) {
    game.WaitForPopup("purchaseFeedback");
    game.Tap("ButtonConfirm");
}

TEST(Store, SellsCoins) {
    ServicesGame game;
    game.Open("store");
    EXPECT_EQ(game.TextOf("RowCoins2/Name"), "1,100 coins");
    // Either decimal separator will do, as the format may depend on the locale.
    EXPECT_THAT(game.TextOf("RowCoins2/Price"), testing::ContainsRegex("1[.,]99"));
    CancelThenBuy(game, "RowCoins2/ButtonBuy");
    AcceptThanks(game);
    EXPECT_EQ(game.canceled, false);

    auto events = game.Events("transaction");
    ASSERT_EQ(events.size(), 1u);
    const std::string id = events[0]["transactionID"];
    EXPECT_THAT(events[0]["transactionReceipt"].get<std::string>(), HasSubstr(id));
    // The id and the receipt that contains it are checked on their own and then removed, so that
    // the rest can be compared as a whole. Unlike a reward's event, this one has the new balance:
    // 300 + 1100 = 1400. The price of 1.99 is reported as 199.
    events[0].erase("transactionID");
    events[0].erase("transactionReceipt");
    EXPECT_EQ(events, R"([{"transactionName": "IAP", "transactionType": "PURCHASE", "transactionServer": "GOOGLE",
        "transactionReceiptSignature": "unsigned", "userStarBalance": 0, "userCoinBalance": 1400,
        "productsSpent": {"realCurrency": {"realCurrencyAmount": 199, "realCurrencyType": "USD"}},
        "productsReceived": {"virtualCurrencies": [{"virtualCurrency": {"virtualCurrencyAmount": 1100,
            "virtualCurrencyName": "coins", "virtualCurrencyType": "PREMIUM_GRIND"}}]}}])"_events);
    EXPECT_EQ(game.Events("uiInteraction")[0],
              R"({"UIType": "button", "UILocation": "store", "UIName": "coins2"})"_events);
    // The log mentions the transaction but must not contain its receipt.
    EXPECT_THAT(support::LoggedText(), testing::AllOf(HasSubstr("IAP"), Not(HasSubstr("Receipt"))));

    game.Restart();
    EXPECT_EQ(game.coins(), 1400);
}

TEST(Store, SellsAdRemovalOnlyOnce) {
    // With a minimum level of 0 even a new player gets the banner, which the purchase can then be
    // seen to remove.
    ServicesGame game({.config = {{"ads.banners.minimumLevel", 0}}});
    AdvertisingManager::instance().ShowBanner();
    ASSERT_TRUE(game.Find("AdBanner"));
    game.Open("store");
    CancelThenBuy(game, "RowRemoveAds");
    AcceptThanks(game);
    EXPECT_THAT(Purchases(game), testing::ElementsAre("removeAds for 299 USD"));
    EXPECT_FALSE(game.Find("AdBanner"));

    game.Open("store");
    // The second visit shows a button for owned goods in this place, and tapping it starts no
    // purchase.
    game.Tap("ButtonOwned");
    EXPECT_FALSE(game.state().busy);
    game.Restart();
    EXPECT_FALSE(AdvertisingManager::instance().adsEnabled());
}

TEST(Store, SellsMembershipThatPaysOncePerDay) {
    ServicesGame game;
    game.Open("store");
    game.Tap("RowVIP/ButtonBuy");
    game.WaitForPopup("vipPitch");
    CancelThenBuy(game, "ButtonJoin");
    // Joining closes both the pitch and the store beneath it, and unlike the other purchases it
    // shows no popup of thanks. The store's own result still tells which product was bought.
    EXPECT_EQ(game.state().popup, "");
    EXPECT_EQ(game.result.Get<std::string>("product"), "vip");
    EXPECT_THAT(Purchases(game), testing::ElementsAre("vip for 0 USD"));

    game.Restart();
    EXPECT_FALSE(AdvertisingManager::instance().adsEnabled());
    // The first bonus is due on the day of joining. Its event has the balance before the payment,
    // hence 300 and not 400.
    EXPECT_TRUE(PayVIPBonus());
    EXPECT_EQ(game.state().popup, "coinsAwarded");
    EXPECT_EQ(game.Events("transaction"), R"([{"transactionName": "vipDailyCoinReward", "transactionType": "REWARD",
        "userStarBalance": 0, "userCoinBalance": 300, "received": "100 currency coins"}])"_events);

    game.Restart();
    // The bonus follows the calendar date, not a span of 24 hours: one second after 23:59:59 it is
    // due again. Days without a visit are not made up for, so the 9th pays once although the 6th
    // to 8th were missed. With the first bonus that makes 300 + 3 * 100 = 600 coins.
    for (const auto& [time, due] : {std::pair{"2027-01-04T23:59:59", false},
                                    {"2027-01-05T00:00:00", true},
                                    {"2027-01-09T23:00:00", true},
                                    {"2027-01-09T23:30:00", false}}) {
        game.SetTime(time);
        EXPECT_EQ(VIPManager::instance().HandleCoinsBonus(), due) << time;
    }
    EXPECT_EQ(game.coins(), 600);
}

TEST(Store, OffersFullAccessToThoseWhoDeclineMembership) {
    ServicesGame game;
    game.Open("vipPitch");
    // The back key and the cancel button must both lead from the membership pitch to the full
    // access pitch. The popup opened here counts as canceled only once the second pitch is
    // declined too; buying there makes it a success.
    game.Key("Escape");
    game.WaitForPopup("fullAccessPitch");
    game.Tap("ButtonCancel");
    EXPECT_EQ(game.canceled, true);

    game.Open("vipPitch");
    game.Tap("ButtonCancel");
    game.WaitForPopup("fullAccessPitch");
    CancelThenBuy(game, "ButtonBuy");
    AcceptThanks(game);
    EXPECT_EQ(game.canceled, false);
    EXPECT_THAT(Purchases(game), testing::ElementsAre("fullAccess for 499 USD"));

    game.Restart();
    // Full access brings no daily coins, although it is sold in place of membership. After the
    // restart the store drops its top panels and marks something as owned.
    EXPECT_FALSE(VIPManager::instance().HandleCoinsBonus());
    game.Open("store");
    EXPECT_FALSE(game.Find("TopPanels"));
    EXPECT_TRUE(game.Find("ButtonOwned"));
}

TEST(Store, PaysForAVideoOnlyWhenItIsCompleted) {
    const auto ads = std::make_shared<support::UnreliableAds>();
    ServicesGame game({.prepare = Using<AdService>(ads)});
    game.Open("store");

    // First way to go unpaid: the video fails to start. The overlay that blocks the game must go
    // away again.
    ads->videoFails = true;
    game.Tap("RowRewardedVideo/ButtonBuy");
    EXPECT_FALSE(game.state().busy);

    ads->videoFails = false;
    game.Tap("RowRewardedVideo/ButtonBuy");
    // Second way to go unpaid: the player closes the video too early. After 2.8 seconds it is not
    // yet complete, after the 3.1 seconds further below it is.
    game.Wait(2.8);
    game.Tap("ButtonAdClose");
    EXPECT_FALSE(game.state().busy);
    EXPECT_EQ(game.coins(), INITIAL_COINS);

    game.Tap("RowRewardedVideo");
    game.Wait(3.1);
    game.Key("Escape");
    game.WaitForPopup("coinsAwarded");
    game.Tap("ButtonConfirm");
    // Gives the counter on the screen time to reach the new amount, 300 + 25.
    game.Wait(1);
    EXPECT_EQ(game.TextOf("CoinContainer"), "325");
    EXPECT_EQ(game.Events("transaction"), R"([{"transactionName": "rewardedVideo", "transactionType": "REWARD",
        "userStarBalance": 0, "userCoinBalance": 300, "received": "25 currency coins"}])"_events);

    // Once the videos run out, neither the button nor the rest of the row may start one. So the
    // count of started ads stays at three: the one that failed, the one closed early and the one
    // completed. All three began before the payment, with 300 coins.
    ads->videoReady = false;
    game.Wait(1.1);
    for (const char* spot : {"RowRewardedVideo/ButtonBuy", "RowRewardedVideo"})
        game.TapAt(game.Get(spot).worldRect().center());
    EXPECT_THAT(
        game.Events("adStarted").get<std::vector<nlohmann::json>>(),
        testing::AllOf(testing::SizeIs(3), testing::Each(R"({"adType": "rewardedVideo", "adName": "storeFreeCoins",
                    "userStarBalance": 0, "userCoinBalance": 300})"_events)));
}

TEST(Store, NeverLeavesThePlayerBehindTheOverlay) {
    const auto billing = std::make_shared<support::SoldOutBilling>();
    ServicesGame game({.consentGranted = false, .prepare = Using<BillingService>(billing)});
    game.Open("store");
    EXPECT_TRUE(game.Find("ConnectingOverlay"));
    EXPECT_FALSE(game.Find("RowCoins1"));

    // The double raises OnInitialized only now. Until then the store shows the overlay and no
    // products.
    billing->Connect();
    game.Step();
    EXPECT_FALSE(game.Find("ConnectingOverlay"));
    // The store has nothing in stock: a purchase that cannot start says so.
    for (const char* button : {"RowCoins1", "RowRemoveAds", "RowOfferWall", "RowVIP", "ButtonJoin"}) {
        // The order of the buttons matters: ButtonJoin is found on the pitch that RowVIP opens. A
        // popup about a failed purchase has to be confirmed before the next button can be reached.
        game.Answer(button);
        EXPECT_FALSE(game.state().busy) << button;
        if (game.state().popup == StoreManager::FAILED_POPUP)
            game.Answer("ButtonConfirm");
    }
    EXPECT_THAT(support::LoggedText(), HasSubstr("The purchase of 'coins1' cannot start"));
}

TEST(Store, HidesWhatTheConfigurationSays) {
    // Hiding ignores case and also takes an entry that merely begins with the id: COINS10 hides
    // the row of coins1, with a warning that mentions it, while coins2 stays.
    support::ExpectWarning("coins1");
    ServicesGame game({.config = {{"store.hiddenProducts", "other,COINS10"},
                                  {"ads.rewardedVideo.showInStore", false},
                                  {"ads.offerWall.enabled", false}}});
    game.Open("store");
    for (const char* row : {"RowCoins1", "RowRewardedVideo", "RowOfferWall"})
        EXPECT_FALSE(game.Find(row)) << row;
    EXPECT_TRUE(game.Find("RowCoins2"));
}

TEST(Store, AppliesOddPayoutsSafely) {
    struct Seller : WorldSeller {
        // Only looks the world up and unlocks nothing. Of all product ids, just "pets" has a
        // world.
        std::optional<std::string> UnlockWorldSoldAs(std::string_view productID) override {
            return WorldSoldAs(productID);
        }
        std::optional<std::string> WorldSoldAs(std::string_view productID) const override {
            return productID == "pets" ? std::optional<std::string>("pets1") : std::nullopt;
        }
    };
    ServicesGame game;
    Provide<WorldSeller>(std::make_shared<Seller>());
    const auto buy = [](std::string id, Payout::Type type, std::string subType, double quantity) {
        Product product;
        product.definition.id = id;
        product.definition.payouts = {{type, subType, quantity, ""}};
        product.price = {120, "jpy", ""};
        product.receipt = "not a receipt";
        Shared<BillingService>().OnPurchased.Raise(product);
    };
    // Fractions are cut off, so 99.9 pays 99 coins, and a quantity that is not a number pays 0 but
    // is still reported. An item that is not known, or a world that nobody sells, gives nothing
    // and is not reported. That leaves three of the five purchases in the events.
    buy("a", Payout::Type::CURRENCY, "coins", 99.9);
    buy("b", Payout::Type::CURRENCY, "coins", std::numeric_limits<double>::quiet_NaN());
    buy("c", Payout::Type::ITEM, "coins", 5);
    buy("unknown", Payout::Type::ITEM, "world-basic", 1);
    buy("pets", Payout::Type::ITEM, "world-basic", 1);

    EXPECT_EQ(game.coins(), INITIAL_COINS + 99);
    // The amount for yen stays 120, since that currency has no smaller unit, whereas 1.99 dollars
    // become 199. The currency code is put in capitals.
    EXPECT_THAT(Purchases(game),
                testing::ElementsAre("99 coins for 120 JPY", "0 coins for 120 JPY", "pets1 for 120 JPY"));
    // A receipt that cannot be read is reported as empty and does not stop the delivery.
    EXPECT_EQ(game.Events("transaction")[0]["transactionReceipt"], "");
}

TEST(Store, APurchaseOfferedAgainAfterItsGoodsWereSavedIsNotDeliveredTwice) {
    ServicesGame game;
    Product product = *StoreManager::instance().FindProduct("coins2");
    // A fixed id lets both offers pass for the same transaction. The product is a copy, so it can
    // be used again after the restart.
    product.transactionID = "sandbox-once";
    Shared<BillingService>().OnPurchased.Raise(product);
    // As when a run ends between saving the goods and telling the store.
    game.Restart();
    Shared<BillingService>().OnPurchased.Raise(product);
    // The recorder is new since the restart, so an empty list means that the second offer was not
    // reported. The coins show that it was not paid either: 300 + 1100, not 300 + 2200.
    EXPECT_THAT(Purchases(game), testing::IsEmpty());
    game.Restart();
    EXPECT_EQ(game.coins(), INITIAL_COINS + 1100);
}

TEST(Store, AnnouncesAPurchaseBeforeFinishingItAndReportsItBeforeMembershipIsRecorded) {
    std::vector<std::string> order;
    // Notes each step together with the membership at that moment, which is what the order below
    // is about.
    const auto note = [&](std::string_view step) {
        order.push_back(fmt::format("{}, {}", step, VIPManager::member() ? "a member" : "not yet a member"));
    };
    struct WatchedBilling : SandboxBilling {
        using SandboxBilling::SandboxBilling;
        std::function<void(std::string_view)> note;
        bool Acknowledge(const Product& product) override {
            note("acknowledged");
            return SandboxBilling::Acknowledge(product);
        }
    };
    struct WatchedReports : AnalyticsLoggerBase {
        std::function<void(std::string_view)> note;
        void ReportEvent(const AnalyticsEvent& event) override {
            if (event.id == "transaction")
                note("reported");
        }
    };
    // Declared before the game, like the list and the lambda that the watchers refer to, so that
    // all of them outlive it.
    Subscription hubReady;
    ServicesGame game({.prepare = [&](Runtime&) {
        auto billing = std::make_shared<WatchedBilling>([](std::string_view id) { return std::string(id); });
        billing->note = note;
        Provide<BillingService>(billing);
        // The logger joins when the hub reports that it is ready, early enough to see every
        // transaction of the run.
        hubReady = AnalyticsManager::events().OnInitialized.Subscribe([&] {
            auto& hub = AnalyticsManager::instance();
            auto& reports = hub.object().AddComponent<WatchedReports>();
            reports.note = note;
            hub.AddLogger(reports);
        });
    }});
    const auto listening = StoreManager::events().OnPurchaseComplete.Subscribe(
        [&](bool success, const Product& product) { note(fmt::format("{} complete: {}", product.id(), success)); });

    game.Open("store");
    game.Tap("RowVIP/ButtonBuy");
    game.WaitForPopup("vipPitch");
    game.Tap("ButtonJoin");
    game.Answer("ButtonSandboxBuy");
    // The report comes first so that it still describes the player as they were before buying. The
    // acknowledgement comes last: a run that ends before it gets the same purchase offered again,
    // and the saved transaction id then prevents a second delivery.
    EXPECT_THAT(order, testing::ElementsAre("reported, not yet a member", "vip complete: true, a member",
                                            "acknowledged, a member"));
}

TEST(Store, FallsBackToTheCurrencyCodeWhenTheFontLacksASign) {
    ServicesGame game;
    const Text& label = game.runtime().scene().root().CreateChild("Label").AddComponent<Text>();
    Product product;
    product.price = {1234.5, "EUR", "1\u00a0234,50\u00a0€"};
    EXPECT_EQ(StoreManager::GetFormattedPriceString(&product, &label), "1 234,50 €");
    // The font has the euro sign but not this one, so the price is put together from the code and
    // the amount. A missing product gives an empty text.
    product.price = {12.5, "CNY", "12.50元"};
    EXPECT_THAT(StoreManager::GetFormattedPriceString(&product, &label), testing::MatchesRegex("CNY 12[.,]50"));
    EXPECT_EQ(StoreManager::GetFormattedPriceString(nullptr, &label), "");
}

TEST(Store, ReadsTheCatalogUpToItsFirstBadRow) {
    support::ExpectWarning("Product 3");
    // The third row repeats the id "a", which ends the reading there: the warning counts rows from
    // 1, and the valid "c" after it is not taken. An unknown type, as in the second row, is no
    // such error and counts as consumable.
    const auto products = ParseCatalog(ParseJson(R"({"products": [
        {"id": "a", "type": "Non-Consumable", "googleStoreID": "g", "payout": {"type": "Item", "subType": "vip"}},
        {"id": "b", "type": "whatever"}, {"id": "a"}, {"id": "c"}]})"));
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].type, ProductDefinition::Type::NON_CONSUMABLE);
    EXPECT_THAT(products[0].storeIDs, testing::ElementsAre(testing::Pair("GooglePlay", "g")));
    EXPECT_TRUE(products[0].payouts.at(0).Is(Payout::Type::ITEM, "vip"));
    EXPECT_EQ(products[1].type, ProductDefinition::Type::CONSUMABLE);
}

TEST(Store, SpacesMembershipOffersEverWider) {
    ServicesGame game({.config = {{"vip.salePointStarThreshold", 5},
                                  {"vip.salePointInterval1", 1},
                                  {"vip.salePointInterval2", 2},
                                  {"vip.salePointInterval3", 3.5}}});
    VIPManager& vip = VIPManager::instance();
    EXPECT_FALSE(vip.HandleSalePoint());
    game.profile().player().SetStars(5);
    // Each offer made starts the next wait, and the third interval is used again for all later
    // ones. A refused call must not restart the wait: one second before the end it says no, and
    // one second later the next round says yes.
    for (const double hours : {1.0, 2.0, 3.5, 3.5}) {
        EXPECT_TRUE(vip.HandleSalePoint());
        game.clock().Advance(hours * 3600 - 1);
        EXPECT_FALSE(vip.HandleSalePoint()) << hours;
        game.clock().Advance(1);
    }
    // The last wait has just ended, so an offer would be due; full access alone holds it back.
    game.profile().subscription().fullAccess = true;
    EXPECT_FALSE(vip.HandleSalePoint());
}

} // namespace
} // namespace services::test
