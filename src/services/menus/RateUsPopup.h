#pragma once

#include "ui/menus/Popup.h"

namespace services {

/// Asks the player to rate the game. From the third time on it offers never to ask again. It always closes cancelled.
class RateUsPopup : public ui::Popup {
private:
    void OnInit() override;
    void OnShow(const ui::Params& params) override;
    void OnUpdate() override { MapEscape(Stroke::RELEASE, "ButtonLater"); }
    void OnButtonClicked(std::string_view name) override;

    engine::Ref<engine::SceneObject> m_buttonLater;
    engine::Ref<engine::SceneObject> m_buttonNever;
};

} // namespace services
