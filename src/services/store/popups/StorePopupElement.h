#pragma once

#include "engine/input/PointerHandlers.h"
#include "services/store/popups/BuyButton.h"

#include <functional>

namespace services {

/// The base of the store's rows. A tap anywhere on one counts as a press of its button.
/// Template key: "product", the id of what it sells, if anything.
class StorePopupElement : public engine::Component, public engine::PressHandler {
public:
    enum class Type { COINS, REMOVE_ADS, REWARDED_VIDEO, VIP, OFFER_WALL };
    using ClickCallback = std::function<void(Type, const platform::Product*)>;

    virtual void Init(ClickCallback clickCallback);
    /// Shows the product's price, unless the configuration hides the product.
    virtual void Refresh();

    virtual Type type() const = 0;
    /// Null unless the row has something to sell.
    virtual const platform::Product* product() const;
    bool available() const { return m_buyButton->available(); }
    virtual void SetAvailable(bool available) { m_buyButton->SetAvailable(available); }

protected:
    void Configure(engine::Properties& properties) override;

    const std::string& productID() const { return m_productID; }
    BuyButton& buyButton() const { return *m_buyButton; }
    /// Names the row after the coins it gives.
    void ShowCoins(int coins);

private:
    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnButtonClicked() { m_clickCallback(type(), product()); }

    std::string m_productID;
    engine::Ref<engine::Text> m_name;
    engine::Ref<BuyButton> m_buyButton;
    ClickCallback m_clickCallback;
};

} // namespace services
