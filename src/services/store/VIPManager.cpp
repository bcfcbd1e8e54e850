/*
 * Keeps a player's membership in the profile's subscription record, which the code here both reads
 * and changes. A completed purchase arrives through the store's event and sets a flag there. The
 * daily bonus and the sale offers each compare a date in that record with the clock, and move the
 * date on when they answer true.
 */
#include "services/store/VIPManager.h"

#include "engine/Runtime.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/profile/Profile.h"
#include "foundation/utils/Numbers.h"
#include "services/ads/AdvertisingManager.h"
#include "services/rewards/Coins.h"
#include "services/store/StoreManager.h"

namespace services {

using namespace engine;
using namespace foundation;

namespace {

ProfileSubscription& subscription() {
    return Profile::instance().subscription();
}

} // namespace

bool VIPManager::member() {
    return subscription().subscribed || subscription().fullAccess;
}

int VIPManager::dailyCoinReward() {
    return Config::instance().GetAmount("vip.dailyCoinReward", 0);
}

bool VIPManager::HandleCoinsBonus() {
    const DateTime now = runtime().clock().now();
    // Full access alone earns no coins, although it counts as membership elsewhere.
    if (!subscription().subscribed || subscription().nextBonus > now)
        return false;
    // Due again from the next calendar day, not 24 hours later: a claim at 23:50 can be followed
    // by another ten minutes on.
    subscription().nextBonus = now.date().AddDays(1);
    GrantCoins(dailyCoinReward(), "vipDailyCoinReward", ReportedBalance::BEFORE);
    return true;
}

bool VIPManager::HandleSalePoint() {
    Config& config = Config::instance();
    const DateTime now = runtime().clock().now();
    if (member() || subscription().nextSalePoint > now)
        return false;
    if (Profile::instance().player().stars() < config.GetAmount("vip.salePointStarThreshold", 0))
        return false;
    // Checked before anything is booked, so an offer that cannot be bought uses up neither a turn
    // nor an interval.
    if (const StoreManager* store = StoreManager::FindInstance(); !store || !store->FindProduct(VIP_PRODUCT_ID))
        return false;

    // Read before the count goes up: counts 0, 1 and 2 choose intervals 1, 2 and 3, and a count of
    // 7 still chooses 3.
    const int interval = std::clamp(subscription().pitchShowCount, 0, 2) + 1;
    subscription().nextSalePoint =
        now.AddHours(config.GetAmount(fmt::format("vip.salePointInterval{}", interval), 0.0f));
    Utils::Increment(subscription().pitchShowCount);
    Profile::instance().Save();
    return true;
}

void VIPManager::OnEnabled() {
    ListenWhileEnabled(StoreManager::events().OnPurchaseComplete,
                       [this](bool success, const platform::Product& product) { RecordPurchase(success, product); });
}

void VIPManager::RecordPurchase(bool success, const platform::Product& product) {
    if (!success)
        return;
    if (product.id() == VIP_PRODUCT_ID) {
        subscription().subscribed = true;
        // A new member's bonus is due at once, while a later date already booked stays, so hearing
        // of a purchase twice does not pay twice in one day.
        subscription().nextBonus = std::max(subscription().nextBonus, runtime().clock().now());
    } else if (product.id() == FULL_ACCESS_PRODUCT_ID) {
        subscription().fullAccess = true;
    } else {
        return;
    }
    Profile::instance().Save();
    AdvertisingManager::instance().RefreshAdsEnabled();
}

} // namespace services
