#pragma once

#include "engine/canvas/Image.h"
#include "engine/controls/Button.h"
#include "engine/text/Text.h"
#include "puzzle/records/WorldProperties.h"
#include "ui/menus/Popup.h"
#include "ui/widgets/CurrencyCounter.h"

namespace meta {

/// Says how many stars a basic world still takes, and sells it for coins. Parameter, and result once it is bought:
/// "world", a pointer to the catalogue's constant record.
class WorldLockedPopup : public ui::Popup {
private:
    void OnInit() override;
    void OnShow(const ui::Params& params) override;
    void OnUpdate() override { MapEscape(Stroke::RELEASE, "ButtonCancel"); }
    void OnButtonClicked(std::string_view name) override;
    void Unlock();

    const puzzle::WorldProperties* m_world = nullptr;
    int m_price = 0;
    engine::Ref<engine::Image> m_worldIcon;
    engine::Ref<engine::Text> m_worldName;
    engine::Ref<engine::Text> m_body;
    engine::Ref<ui::CurrencyCounter> m_coinCounter;
    engine::Ref<engine::Button> m_unlockNowButton;
    engine::Ref<engine::Text> m_unlockPriceText;
};

} // namespace meta
