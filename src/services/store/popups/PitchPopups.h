#pragma once

#include "services/store/popups/BuyButton.h"
#include "ui/menus/Popup.h"

namespace services {

/// The base of the popups that offer one product to a player who is not a member.
class PitchPopup : public ui::Popup {
protected:
    PitchPopup(std::string_view productID, std::string_view buyButtonName)
        : m_productID(productID), m_buyButtonName(buyButtonName) {}

    void OnInit() override { Bind(m_buyButton, m_buyButtonName); }
    void OnShow(const ui::Params& params) override;

    /// `price` is empty while the product cannot be bought.
    virtual void ShowPrice(BuyButton& button, const std::string& price) = 0;
    virtual void OnBought() = 0;
    virtual void OnDeclined() = 0;

private:
    void OnUpdate() override { MapEscape(Stroke::RELEASE, "ButtonCancel"); }
    void OnButtonClicked(std::string_view name) override;
    void RefreshButton();

    std::string_view m_productID;
    std::string_view m_buyButtonName;
    engine::Ref<BuyButton> m_buyButton;
};

/// Offers VIP membership, and full access to a player who declines. It closes cancelled unless either was bought.
class VIPPitchPopup : public PitchPopup {
public:
    VIPPitchPopup();

private:
    void OnInit() override;
    void OnShow(const ui::Params& params) override;
    void ShowPrice(BuyButton& button, const std::string& price) override;
    void OnBought() override { Close(false); }
    void OnDeclined() override;

    engine::Ref<engine::Text> m_coinsText;
    engine::Ref<engine::SceneObject> m_joinCaption;
    engine::Ref<engine::SceneObject> m_joinCaptionDisabled;
};

/// Offers full access. It closes cancelled unless that was bought.
class FullAccessPitchPopup : public PitchPopup {
public:
    FullAccessPitchPopup();

private:
    void ShowPrice(BuyButton& button, const std::string& price) override { button.SetPriceText(price); }
    void OnBought() override;
    void OnDeclined() override { Close(true); }
};

} // namespace services
