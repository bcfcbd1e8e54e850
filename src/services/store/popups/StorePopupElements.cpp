/*
 * Fills in the store's rows, one class for each kind of row. A row has to go through Init first,
 * because Refresh uses the parts that Init binds. Refresh then reads the configuration and the
 * managers again, so calling it brings a row up to date. The video row also follows its
 * availability in every Update.
 */
#include "services/store/popups/StorePopupElements.h"

#include "engine/render/Material.h"
#include "engine/templates/Properties.h"
#include "foundation/config/Config.h"
#include "services/ads/AdvertisingManager.h"
#include "services/ads/FyberOfferWallManager.h"
#include "services/rewards/Coins.h"
#include "services/store/StoreManager.h"
#include "services/store/VIPManager.h"

namespace services {

using namespace engine;
using namespace foundation;

void StorePopupElementCoins::Init(ClickCallback clickCallback) {
    StorePopupElement::Init(std::move(clickCallback));
    Bind(m_discountContainer, "Discount");
    Bind(m_discountValue, "DiscountValue");
}

void StorePopupElementCoins::Refresh() {
    StorePopupElement::Refresh();
    // A discount of 0 or less hides the badge; 20 shows it with "20%".
    m_discountContainer->SetActive(m_discountPercent > 0);
    m_discountValue->SetText(fmt::format("{}%", m_discountPercent));
    // Only the first payout names the row. Without a product or a payout the name stays as it was.
    if (const platform::Product* pack = product(); pack && !pack->definition.payouts.empty())
        ShowCoins(ToCoins(pack->definition.payouts.front().quantity));
}

void StorePopupElementCoins::Configure(Properties& properties) {
    StorePopupElement::Configure(properties);
    properties.Read("discount", m_discountPercent);
}

void StorePopupElementRemoveAds::Init(ClickCallback clickCallback) {
    StorePopupElement::Init(std::move(clickCallback));
    Bind(m_buttonOwned, "ButtonOwned");
}

void StorePopupElementRemoveAds::Refresh() {
    // This calls the override below, so the button and the owned mark can't both show.
    const bool forSale = product() != nullptr;
    buyButton().object().SetActive(forSale);
    m_buttonOwned->SetActive(!forSale);
    if (forSale)
        StorePopupElement::Refresh();
}

const platform::Product* StorePopupElementRemoveAds::product() const {
    // The base hands product() to the click callback, so a row that isn't for sale passes null
    // there too.
    const bool forSale =
        AdvertisingManager::instance().adsEnabled() && StoreManager::instance().CanPurchase(productID());
    return forSale ? StorePopupElement::product() : nullptr;
}

int StorePopupElementRewardedVideo::coinReward() {
    return Config::instance().GetAmount("ads.rewardedVideo.coinReward", 0);
}

void StorePopupElementRewardedVideo::Init(ClickCallback clickCallback) {
    StorePopupElement::Init(std::move(clickCallback));
    Bind(m_icon, "IconRewardedVideo");
}

// The base Refresh is left out, as this row has no price to show.
void StorePopupElementRewardedVideo::Refresh() {
    ShowCoins(coinReward());
    object().SetActive(Config::instance().GetValue("ads.rewardedVideo.showInStore", false));
    FollowAvailability();
}

void StorePopupElementRewardedVideo::SetAvailable(bool available) {
    StorePopupElement::SetAvailable(available);
    m_icon->material()->SetFloat("_GrayFactor", available ? 0 : 1);
}

void StorePopupElementRewardedVideo::FollowAvailability() {
    SetAvailable(AdvertisingManager::instance().CanShowRewardedVideo());
}

void StorePopupElementVIP::Refresh() {
    object().SetActive(!VIPManager::member());
}

void StorePopupElementOfferWall::Refresh() {
    object().SetActive(FyberOfferWallManager::IsFeatureEnabled());
}

} // namespace services
