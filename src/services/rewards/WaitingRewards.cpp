/*
 * Pays out rewards that other managers hold and shows the player the amount. The three functions
 * share one shape: ask the source, return false if it has nothing to pay, otherwise open the
 * popup. Only the notification path calls GrantCoins here; the other two go by the answers of
 * ClaimReward and HandleCoinsBonus.
 */
#include "services/rewards/WaitingRewards.h"

#include "foundation/config/JSONUtils.h"
#include "services/ads/FyberOfferWallManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/Reports.h"
#include "services/notifications/NotificationManager.h"
#include "services/rewards/Coins.h"
#include "services/store/VIPManager.h"
#include "ui/popups/CoinsAwardedPopup.h"

namespace services {

using namespace engine;
using namespace foundation;
using namespace ui;

bool PayNotificationReward(const Popup::ClosedCallback& onClosed) {
    auto& queue = NotificationManager::instance().notifications();
    if (queue.empty())
        return false;
    // Off the queue even when it cannot be read, so that it holds up no other (docs/choices.md).
    const Json userInfo = std::move(queue.front().userInfo);
    // The user info had to be moved out first, because pop destroys the element it belonged to.
    queue.pop();

    const Json& name = JSONUtils::Member(userInfo, "name");
    const Json& reward = JSONUtils::Member(userInfo, "reward");
    if (!name.is_string() || !reward.is_number())
        return false;
    AnalyticsManager::instance().ReportEvent("localNotificationOpened", WithBalances({{"notificationName", name}}));

    const int coins = ToCoins(reward.get<double>());
    // A reward of 0, the default of ScheduleNotification, ends here with the opening already
    // reported; so does 0.5, which truncates to 0. False does not mean that the queue is empty:
    // the next call takes the next notification.
    if (coins == 0)
        return false;
    // BEFORE gives this event the balance from ahead of the grant, as in the opening reported
    // above.
    GrantCoins(coins, "notificationReward", ReportedBalance::BEFORE);
    CoinsAwardedPopup::Open(coins, CoinsAwardedPopup::Context::LOCAL_NOTIFICATION, onClosed);
    return true;
}

bool PayOfferWallReward(const Popup::ClosedCallback& onClosed) {
    const int coins = FyberOfferWallManager::instance().ClaimReward();
    if (coins == 0)
        return false;
    CoinsAwardedPopup::Open(coins, CoinsAwardedPopup::Context::OFFER_WALL, onClosed);
    return true;
}

bool PayVIPBonus(const Popup::ClosedCallback& onClosed) {
    if (!VIPManager::instance().HandleCoinsBonus())
        return false;
    CoinsAwardedPopup::Open(VIPManager::dailyCoinReward(), CoinsAwardedPopup::Context::VIP_BONUS, onClosed);
    return true;
}

} // namespace services
