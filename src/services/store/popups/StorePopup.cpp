/*
 * Shows the shop's rows once the store has its products, and sends each click to the action for
 * its row's type. Purchases, videos, membership and the offer wall all run through other managers,
 * which report back through callbacks. Those that touch this popup are guarded, since it may be
 * gone by then. Offer wall rewards are instead polled for on each update.
 */
#include "services/store/popups/StorePopup.h"

#include "services/ads/AdvertisingManager.h"
#include "services/ads/FyberOfferWallManager.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/Reports.h"
#include "services/rewards/Coins.h"
#include "services/rewards/WaitingRewards.h"
#include "services/store/StoreManager.h"
#include "services/store/VIPManager.h"
#include "services/store/popups/StorePopupElements.h"
#include "ui/effects/BusyOverlay.h"
#include "ui/menus/IfConfirmed.h"
#include "ui/menus/PopupManager.h"
#include "ui/popups/CoinsAwardedPopup.h"

#include <array>

namespace services {

using namespace engine;
using namespace ui;
using platform::Product;

namespace {

constexpr float COIN_ANIMATION_DELAY = 0.5f;

/// Indexed by the type of a row.
constexpr std::array<std::string_view, 5> ROW_NAMES{"coins", "remove_ads", "rewarded_video", "vip", "offer_wall"};

} // namespace

void StorePopup::Refresh() {
    m_coinCounter->Refresh();
    for (const auto& element : m_elements)
        element->Refresh();
    // The top panels are hidden from members, so a refresh is needed after membership changes.
    m_topItemsContainer->SetActive(!VIPManager::member());
}

void StorePopup::OnInit() {
    for (StorePopupElement* element : object().GetComponentsInChildren<StorePopupElement>()) {
        element->Init(std::bind_front(&StorePopup::OnElementClicked, this));
        m_elements.emplace_back(element);
    }
    Bind(m_coinCounter, "CoinContainer");
    Bind(m_scrollView, "ScrollView");
    Bind(m_connectingOverlay, "ConnectingOverlay");
    Bind(m_topItemsContainer, "TopPanels");
    // Looked up inside the overlay, which must therefore be bound first.
    m_connectingOverlayTweener = m_connectingOverlay->GetComponentInChildren<Tweener>();
}

void StorePopup::OnShow(const Params&) {
    ListenWhileEnabled(StoreManager::events().OnProductsInitialized, [this](const auto&) { ShowContent(); });
    // Called at once as well, because the event does not come again for products that are already
    // known.
    ShowContent();
    FyberOfferWallManager::instance().CheckRewards();
}

void StorePopup::OnUpdate() {
    if (MapEscape(Stroke::RELEASE, "ButtonConfirm"))
        return;
    // A reward that becomes claimable behind the busy overlay waits for an update after the
    // overlay is gone.
    if (FyberOfferWallManager::instance().CanClaimReward() && !BusyOverlay::instance().showing())
        PayOfferWallReward(AnimateCoinsAfterwards());
}

void StorePopup::OnButtonClicked(std::string_view name) {
    // The rows answer for their own buttons.
    if (name == "ButtonConfirm")
        Close(false);
}

void StorePopup::ShowContent() {
    const bool ready = StoreManager::instance().products() != nullptr;
    m_scrollView->SetActive(ready);
    m_connectingOverlay->SetActive(!ready);
    if (ready) {
        Refresh();
        return;
    }
    // The balance does not depend on the store, so it is shown even while connecting.
    m_coinCounter->Refresh();
    // Rewound first, so the animation starts from its beginning each time the overlay is shown.
    m_connectingOverlayTweener->Reset();
    m_connectingOverlayTweener->Play();
}

void StorePopup::OnElementClicked(StorePopupElement::Type type, const Product* product) {
    // A row is reported by its product's id if it has one, else by its type's name. A new type
    // needs a name in the same position, as `at` throws for an index past the end.
    ReportButton(object().name(), product ? product->id() : ROW_NAMES.at(static_cast<std::size_t>(type)));

    using enum StorePopupElement::Type;
    switch (type) {
    case COINS:
    case REMOVE_ADS:
        // A row can be clicked while its product is unknown; the click is reported, but nothing is
        // bought.
        if (product)
            Buy(*product);
        break;
    case REWARDED_VIDEO: WatchVideo(); break;
    case VIP: OfferMembership(); break;
    case OFFER_WALL: OpenOfferWall(); break;
    }
}

void StorePopup::Buy(const Product& product) {
    // After a success the shop closes only when the thanks are dismissed. After a failure it stays
    // open.
    const auto thankAndClose = [this](bool success) {
        if (success)
            PopupManager::instance().Show("purchaseFeedback", Guarded([this](bool, const Params&) { Close(false); }));
    };
    StoreManager::instance().PurchaseBehindOverlay(product.id(), Guarded(thankAndClose));
}

void StorePopup::WatchVideo() {
    // The reward does not capture the popup, only the guarded animation, so the coins are granted
    // even if the shop has closed meanwhile.
    WatchRewardedVideo({"storeFreeCoins", "storeFreeCoins"}, [onClosed = AnimateCoinsAfterwards()] {
        // Read once, so that the amount granted and the amount shown agree.
        const int coins = StorePopupElementRewardedVideo::coinReward();
        GrantCoins(coins, "rewardedVideo", ReportedBalance::BEFORE);
        CoinsAwardedPopup::Open(coins, CoinsAwardedPopup::Context::REWARDED_VIDEO, onClosed);
    });
}

void StorePopup::OfferMembership() {
    // The pitch closes uncancelled after full access was bought too, not just membership.
    const auto onJoined = Guarded([this] { Close(false, {{"product", VIPManager::VIP_PRODUCT_ID}}); });
    PopupManager::instance().Show("vipPitch", IfConfirmed(onJoined));
}

void StorePopup::OpenOfferWall() {
    // Serves as both callbacks, so either one undoes the two changes made below. It captures
    // nothing and works without the popup.
    const auto comeBack = [] {
        BusyOverlay::instance().Hide();
        AdvertisingManager::instance().SetShowInterstitialOnResume(true);
    };
    // Both changes come before the wall opens, so that a callback coming at once would still undo
    // them.
    BusyOverlay::instance().Show();
    AdvertisingManager::instance().SetShowInterstitialOnResume(false);
    FyberOfferWallManager::instance().Show(comeBack, comeBack);
}

Popup::ClosedCallback StorePopup::AnimateCoinsAfterwards() {
    return Guarded([this](bool, const Params&) { m_coinCounter->Animate(COIN_ANIMATION_DELAY); });
}

} // namespace services
