/*
 * Runs the popups that each sell one product. The base class looks the product up, sets the
 * button, and starts the purchase; the derived classes decide how the price looks and what follows
 * a purchase or a refusal. The VIP popup opens the full access one on a refusal and closes with
 * that popup's result.
 */
#include "services/store/popups/PitchPopups.h"

#include "foundation/profile/Profile.h"
#include "foundation/strings/StringManager.h"
#include "services/store/StoreManager.h"
#include "services/store/VIPManager.h"
#include "ui/menus/PopupManager.h"

namespace services {

using namespace engine;
using namespace foundation;
using namespace ui;

namespace {

// With 100 and "EUR 1.99" this gives "<size=100%>EUR 1.99</size>".
constexpr const char* PRICE_FORMAT = "<size={0}%>{1}</size>";
/// Per cent of the size of the words around the price.
constexpr int PRICE_SIZE = 100;

} // namespace

void PitchPopup::OnShow(const Params&) {
    RefreshButton();
    // The products may arrive while the popup is open, which turns the button on without showing
    // it again.
    ListenWhileEnabled(StoreManager::events().OnProductsInitialized, [this](const auto&) { RefreshButton(); });
}

void PitchPopup::OnButtonClicked(std::string_view name) {
    // Every button but the buy button counts as a refusal, including the cancel button that Escape
    // stands for.
    if (name != m_buyButtonName) {
        OnDeclined();
        return;
    }
    // A failure leaves the popup open, so the player can try again or decline.
    const auto onFinished = [this](bool success) {
        if (success)
            OnBought();
    };
    StoreManager::instance().PurchaseBehindOverlay(m_productID, Guarded(onFinished));
}

void PitchPopup::RefreshButton() {
    // A member gets no product, and so a disabled button and an empty price.
    const platform::Product* product =
        VIPManager::member() ? nullptr : StoreManager::instance().FindProduct(m_productID);
    // Must come before the price is shown, because the VIP popup picks its caption by the button's
    // state.
    m_buyButton->SetAvailable(product != nullptr);
    ShowPrice(*m_buyButton, m_buyButton->FormatPrice(product));
}

VIPPitchPopup::VIPPitchPopup() : PitchPopup(VIPManager::VIP_PRODUCT_ID, "ButtonJoin") {}

void VIPPitchPopup::OnInit() {
    PitchPopup::OnInit();
    Bind(m_coinsText, "CoinsText");
    Bind(m_joinCaption, "JoinCaptionText");
    Bind(m_joinCaptionDisabled, "JoinCaptionTextDisabled");
}

void VIPPitchPopup::OnShow(const Params& params) {
    PitchPopup::OnShow(params);
    m_coinsText->SetText(Localize("vip-pitch-coins", VIPManager::dailyCoinReward()));
}

void VIPPitchPopup::ShowPrice(BuyButton& button, const std::string& price) {
    button.SetPriceText(
        price.empty() ? "" : Localize("vip-pitch-price-format", fmt::format(PRICE_FORMAT, PRICE_SIZE, price)));
    m_joinCaption->SetActive(button.available());
    m_joinCaptionDisabled->SetActive(!button.available());
}

void VIPPitchPopup::OnDeclined() {
    const bool owned = Profile::instance().subscription().fullAccess;
    // Full access is offered only if it is not owned and the store knows it; otherwise the refusal
    // closes this popup as cancelled.
    if (owned || !StoreManager::instance().FindProduct(VIPManager::FULL_ACCESS_PRODUCT_ID))
        Close(true);
    else
        PopupManager::instance().Show("fullAccessPitch",
                                      Guarded([this](bool canceled, const Params&) { Close(canceled); }));
}

FullAccessPitchPopup::FullAccessPitchPopup() : PitchPopup(VIPManager::FULL_ACCESS_PRODUCT_ID, "ButtonBuy") {}

void FullAccessPitchPopup::OnBought() {
    PopupManager::instance().Show("purchaseFeedback", Guarded([this](bool, const Params&) { Close(false); }));
}

} // namespace services
