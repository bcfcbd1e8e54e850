/*
 * Moves coins in and out of the player's balance and reports each movement. Granting and spending
 * follow the same order: refuse bad amounts before anything is touched, change the balance, save,
 * and report last.
 */
#include "services/rewards/Coins.h"

#include "foundation/profile/Profile.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/Reports.h"

#include <cmath>
#include <limits>

namespace services {

using namespace engine;
using namespace foundation;

namespace {

Json TransactionKeys(std::string_view name, std::string_view type) {
    return WithBalances({{"transactionName", name}, {"transactionType", type}});
}

} // namespace

bool GrantCoins(int amount, std::string_view transactionName, ReportedBalance balance) {
    if (amount < 0) {
        Log::Warning("Refused to grant {} coins as '{}'", amount, transactionName);
        return false;
    }
    // Built before the coins are added, so these keys carry the old balance. For AFTER they pass
    // through WithBalances again once the balance has changed.
    Json keys = TransactionKeys(transactionName, "REWARD");
    Profile::instance().player().AddCoins(amount);
    Profile::instance().Save();
    if (balance == ReportedBalance::AFTER)
        keys = WithBalances(std::move(keys));
    AnalyticsManager::instance().ReportTransaction("transaction", {}, Goods::Coins(amount), std::move(keys));
    return true;
}

bool SpendCoins(int price, const Goods& goods, const std::function<void()>& deliver) {
    Profile& profile = Profile::instance();
    if (price < 0) {
        Log::Warning("Refused a price of {} coins for '{}'", price, goods.type);
        return false;
    }
    if (profile.player().coins() < price)
        return false;
    profile.player().AddCoins(-std::int64_t{price});
    if (deliver)
        deliver();
    profile.Save();
    // The keys are built after the deduction, so the event carries what is left: 75 after paying
    // 25 out of 100.
    AnalyticsManager::instance().ReportTransaction("transaction", Goods::Coins(price), goods,
                                                   TransactionKeys(goods.type, "SPEND"));
    return true;
}

int ToCoins(double amount) {
    constexpr double LARGEST = std::numeric_limits<int>::max();
    // The finite test and the clamp come before the cast, which is undefined for NaN and for
    // values an int cannot hold. 12.9 gives 12, -3 gives 0, infinity gives 0 and 1e12 gives the
    // largest int.
    return std::isfinite(amount) ? static_cast<int>(std::clamp(amount, 0.0, LARGEST)) : 0;
}

} // namespace services
