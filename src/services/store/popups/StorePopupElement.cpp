/*
 * Drives one row of the shop: it listens to the row's buttons, and on a refresh sets visibility,
 * availability and price from the configuration and the store. `Init` must run before `Refresh`,
 * which uses the buy button bound there.
 */
#include "services/store/popups/StorePopupElement.h"

#include "engine/templates/Properties.h"
#include "engine/text/Locale.h"
#include "foundation/config/Config.h"
#include "foundation/strings/StringManager.h"
#include "services/store/StoreManager.h"

namespace services {

using namespace engine;
using namespace foundation;

namespace {

bool IsHidden(const std::string& productID) {
    // Both sides are lowered in the "C" locale, so the player's language cannot change the match.
    const Locale invariant("C");
    const std::string hidden = invariant.ToLower(Config::instance().GetValue("store.hiddenProducts", ""));
    return hidden.find(invariant.ToLower(productID)) != std::string::npos;
}

} // namespace

void StorePopupElement::Init(ClickCallback clickCallback) {
    m_clickCallback = std::move(clickCallback);
    Bind(m_name, "Name");
    Bind(m_buyButton, "ButtonBuy");
    for (Button* button : object().GetComponentsInChildren<Button>())
        Listen(button->OnClick, [this] { OnButtonClicked(); });
}

void StorePopupElement::Refresh() {
    // A row whose template names no product keeps its state; nothing here hides or prices it.
    if (m_productID.empty())
        return;
    const bool hidden = IsHidden(m_productID);
    if (hidden)
        Log::Warning("{}", m_productID);
    object().SetActive(!hidden);
    SetAvailable(product() != nullptr);
    m_buyButton->SetPriceText(m_buyButton->FormatPrice(product()));
}

const platform::Product* StorePopupElement::product() const {
    // Looked up on each call instead of being kept, as it is null until the store is ready.
    return StoreManager::instance().FindProduct(m_productID);
}

void StorePopupElement::Configure(Properties& properties) {
    properties.Read("product", m_productID);
}

void StorePopupElement::ShowCoins(int coins) {
    m_name->SetText(Localize("store-popup-item-coins-format", coins));
}

void StorePopupElement::OnPointerClick(const PointerEvent& event) {
    // A click on the row itself works like its button. A row with a product answers even while
    // unavailable; one without must be available.
    if (event.button == PointerButton::PRIMARY && (available() || !m_productID.empty()))
        OnButtonClicked();
}

} // namespace services
