#pragma once

#include "engine/text/Text.h"
#include "meta/sale/WorldPackIcons.h"
#include "ui/menus/Popup.h"
#include "ui/widgets/CurrencyCounter.h"

namespace meta {

/// Asks whether to buy the pack that is on sale; if so, buys it and shows what it held.
void OfferWorldPack();

/// Ends confirmed when the player wants the pack and can pay for it. It is withdrawn when the sale ends.
class WorldPackSaleConfirmationPopup : public ui::Popup {
private:
    void OnInit() override;
    void OnShow(const ui::Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(std::string_view name) override;

    engine::Ref<engine::Text> m_body;
    engine::Ref<engine::Text> m_priceText;
    engine::Ref<ui::CurrencyCounter> m_coinCounter;
    engine::Ref<WorldPackIcons> m_icons;
};

/// Celebrates a pack that was bought. Parameter: "worlds".
class WorldPackSaleFeedbackPopup : public ui::Popup {
private:
    void OnInit() override;
    void OnShow(const ui::Params& params) override;
    void OnUpdate() override { MapEscape(Stroke::RELEASE, "ButtonCancel"); }
    void OnButtonClicked(std::string_view name) override { Close(name != "ButtonConfirm"); }

    engine::Ref<engine::Text> m_body;
    engine::Ref<WorldPackIcons> m_icons;
};

} // namespace meta
