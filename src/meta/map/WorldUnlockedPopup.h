#pragma once

#include "engine/canvas/Image.h"
#include "engine/text/Text.h"
#include "ui/menus/Popup.h"

namespace meta {

/// Announces a world that has opened. Parameter, and result of its play button: "world", a pointer to the catalogue's
/// constant record.
class WorldUnlockedPopup : public ui::Popup {
private:
    void OnInit() override;
    void OnShow(const ui::Params& params) override;
    void OnUpdate() override { MapEscape(Stroke::RELEASE, "ButtonClose"); }
    void OnButtonClicked(std::string_view name) override;

    engine::Ref<engine::Text> m_body;
    engine::Ref<engine::Image> m_worldIcon;
};

} // namespace meta
