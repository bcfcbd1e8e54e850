/*
 * Swaps a button between its price and a spinner, and lets the store format the price for the very
 * label that will show it.
 */
#include "services/store/popups/BuyButton.h"

#include "engine/templates/Properties.h"
#include "services/store/StoreManager.h"

namespace services {

using namespace engine;

void BuyButton::SetAvailable(bool available) {
    m_button->SetInteractable(available);
    // Without a spinner the price stays visible, and only the button changes.
    if (!m_spinner)
        return;
    m_price->object().SetActive(available);
    m_spinner->SetActive(!available);
}

std::string BuyButton::FormatPrice(const platform::Product* product) const {
    return StoreManager::GetFormattedPriceString(product, m_price.get());
}

void BuyButton::Configure(Properties& properties) {
    properties.Read("price", m_price);
    Bind(m_button);
    BindOptional(m_spinner, "Spinner");
}

} // namespace services
