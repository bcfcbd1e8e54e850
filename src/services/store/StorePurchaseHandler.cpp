#include "services/store/StorePurchaseHandler.h"

#include "engine/io/Codecs.h"
#include "engine/text/Locale.h"
#include "foundation/config/JSONUtils.h"
#include "foundation/profile/Profile.h"
#include "services/ads/AdvertisingManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/Reports.h"
#include "services/rewards/Coins.h"
#include "services/store/WorldSeller.h"

#include <cmath>

namespace services {

using namespace engine;
using namespace foundation;
using namespace platform;

namespace {

/// The purchase data and its signature; null for a receipt that cannot be read.
Json ReadPayload(const std::string& receipt) {
    try {
        return ParseJson(ParseJson(receipt).at("Payload").get<std::string>());
    } catch (const std::exception&) {
        // The parser's message quotes the receipt, so it is not logged.
        return {};
    }
}

Json RealCurrency(double amount, std::string_view currency) {
    const std::string code = Locale("C").ToUpper(currency);
    const int minorUnits = JSONUtils::AsInt(std::round(amount * std::pow(10, Locale::CurrencyDecimals(code))));
    return {{"realCurrency", {{"realCurrencyAmount", minorUnits}, {"realCurrencyType", code}}}};
}

/// The parameters of the "transaction" event for one payout.
Json DescribePurchase(const Product& product, const Goods& received) {
    const Json payload = ReadPayload(product.receipt);
    Json parameters = WithBalances({
        {"transactionName", "IAP"},
        {"transactionType", "PURCHASE"},
        {"transactionID", product.transactionID},
        {"transactionServer", "GOOGLE"},
        {"transactionReceipt", JSONUtils::AsText(JSONUtils::Member(payload, "json"))},
        {"transactionReceiptSignature", JSONUtils::AsText(JSONUtils::Member(payload, "signature"))},
    });
    // Starting a subscription is reported as costing nothing.
    parameters["productsSpent"] =
        RealCurrency(received.type == "vip" ? 0 : product.price.amount, product.price.currency);
    parameters["productsReceived"] = received.ToProducts();
    return parameters;
}

enum class Delivery { GIVE, ONLY_DESCRIBE };

/// Gives the player the payout, and says what that was. Only saying it serves a purchase given by an earlier run.
Goods Deliver(const Product& product, const Payout& payout, Delivery delivery) {
    using enum Payout::Type;
    ProfilePlayer& player = Profile::instance().player();
    const bool give = delivery == Delivery::GIVE;

    if (payout.Is(CURRENCY, "coins")) {
        const int coins = ToCoins(payout.quantity);
        if (give)
            player.AddCoins(coins);
        return Goods::Coins(coins);
    }
    if (payout.Is(ITEM, "removeAds")) {
        if (give) {
            player.adsRemoved = true;
            AdvertisingManager::instance().RefreshAdsEnabled();
        }
        return Goods::Item(payout.subType, payout.subType);
    }
    // The VIP manager records these two when it hears of the purchase.
    if (payout.Is(ITEM, "vip") || payout.Is(ITEM, "fullAccess"))
        return Goods::Item(payout.subType, payout.subType);

    if (WorldSeller* seller = FindShared<WorldSeller>(); seller && payout.Is(ITEM, "world-basic")) {
        if (const auto worldID = give ? seller->UnlockWorldSoldAs(product.id()) : seller->WorldSoldAs(product.id()))
            return Goods::Item("worldUnlocked", *worldID);
    }
    return {};
}

} // namespace

void StorePurchaseHandler::Apply(const Product& product) {
    for (const Payout& payout : product.definition.payouts) {
        if (const Goods received = Deliver(product, payout, Delivery::GIVE); !received.empty())
            m_unsaved.push_back({product.transactionID, DescribePurchase(product, received)});
    }
}

void StorePurchaseHandler::Report(const Product& saved) {
    const auto ofSaved = [&](const Unsent& report) { return report.transactionID == saved.transactionID; };
    if (std::ranges::none_of(m_unsaved, ofSaved)) {
        // Given by a run that ended before it could report it: described as the goods stand now.
        for (const Payout& payout : saved.definition.payouts) {
            if (const Goods received = Deliver(saved, payout, Delivery::ONLY_DESCRIBE); !received.empty())
                m_unsaved.push_back({saved.transactionID, DescribePurchase(saved, received)});
        }
    }
    int payout = 0;
    for (Unsent& report : m_unsaved) {
        if (!ofSaved(report))
            continue;
        // Without an id, the store cannot offer it again either.
        if (saved.transactionID.empty()) {
            AnalyticsManager::instance().ReportEvent("transaction", std::move(report.parameters));
            continue;
        }
        // Kept before it is sent, and saved with the purchase's announcement, before the store is told.
        const std::string id = ReportID(saved.transactionID, payout++);
        Profile::instance().player().RememberUnreported(id, report.parameters);
        Send(id, std::move(report.parameters));
    }
    std::erase_if(m_unsaved, ofSaved);
}

void StorePurchaseHandler::ReportAgain() {
    for (const Json& report : Json(Profile::instance().player().unreportedPurchases()))
        Send(report["id"].get<std::string>(), report["parameters"]);
}

std::string StorePurchaseHandler::ReportID(std::string_view transactionID, int payout) {
    const std::string digest = EncodeHex(Sha256(fmt::format("purchase report {} {}", transactionID, payout)));
    return fmt::format("{}-{}-{}-{}-{}", digest.substr(0, 8), digest.substr(8, 4), digest.substr(12, 4),
                       digest.substr(16, 4), digest.substr(20, 12));
}

void StorePurchaseHandler::Send(const std::string& id, Json parameters) {
    if (!m_sent.insert(id).second)
        return;
    // Forgotten once taken; the next save keeps that, and until then a start sends it again, which the service
    // knows by its id.
    AnalyticsManager::instance().ReportEvent("transaction", std::move(parameters), id, Guarded([this, id] {
                                                 m_sent.erase(id);
                                                 Profile::instance().player().ForgetUnreported(id);
                                             }));
}

} // namespace services
