/*
 * Turns one side of a transaction into the nested JSON that events carry, for example {"items":
 * [{"item": {...}}]}.
 */
#include "services/analytics/Goods.h"

#include "foundation/utils/Text.h"

namespace services {

using namespace engine;
using namespace foundation;

namespace {

Json ListOfOne(const char* listKey, const char* entryKey, Json entry) {
    return {{listKey, Json::array({Json{{entryKey, std::move(entry)}}})}};
}

} // namespace

Json Goods::ToProducts() const {
    // "currency" may stand anywhere in the normalized type. `Coins(50)` therefore becomes a
    // virtual currency named "coins" with amount 50.
    if (Utils::NormalizedString(type).find("currency") == std::string::npos)
        return ListOfOne("items", "item", {{"itemType", type}, {"itemName", name}, {"itemAmount", amount}});
    return ListOfOne(
        "virtualCurrencies", "virtualCurrency",
        {{"virtualCurrencyType", "PREMIUM_GRIND"}, {"virtualCurrencyName", name}, {"virtualCurrencyAmount", amount}});
}

} // namespace services
