#pragma once

#include "services/analytics/Goods.h"

#include <functional>
#include <string_view>

// Every movement of coins: the balance, the save and the "transaction" event. Whatever else the caller has changed in
// the profile beforehand, such as marking a reward as claimed, is saved in the same write.
namespace services {

/// Which balance a reward's event carries.
enum class ReportedBalance { AFTER, BEFORE };

/// False, with nothing done, for an amount below 0.
bool GrantCoins(int amount, std::string_view transactionName, ReportedBalance balance = ReportedBalance::AFTER);

/// False, with nothing done, when the player cannot afford the price or it is below 0. `deliver` runs after the coins
/// are taken and before the save, so that no saved profile holds the payment without the goods. The transaction is
/// named after the goods' type: `SpendCoins(25, Goods::Item("powerUp", "hint"))`.
bool SpendCoins(int price, const Goods& goods, const std::function<void()>& deliver = {});

/// An amount from outside as a number of coins: truncated, at most the largest balance, and 0 unless finite and
/// positive.
int ToCoins(double amount);

} // namespace services
