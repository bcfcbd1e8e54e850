#pragma once

#include "engine/controls/Button.h"
#include "engine/text/Text.h"
#include "platform/billing/Product.h"

namespace services {

/// Shows a price on its object's button, or greys the button out while there is nothing to buy.
/// Template key: "price", the label. A child "Spinner", if there is one, takes that label's place meanwhile.
class BuyButton : public engine::Component {
public:
    bool available() const { return m_button->interactable(); }
    void SetAvailable(bool available);

    /// The product's price in a form that the label can show.
    std::string FormatPrice(const platform::Product* product) const;
    void SetPriceText(std::string_view text) { m_price->SetText(text); }

private:
    void Configure(engine::Properties& properties) override;

    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_price;
    engine::Ref<engine::SceneObject> m_spinner;
};

} // namespace services
