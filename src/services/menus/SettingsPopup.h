#pragma once

#include "engine/text/Text.h"
#include "ui/menus/Popup.h"

namespace services {

/// The switches for music, effects and notifications, and the ways to the languages, the legal pages and support.
class SettingsPopup : public ui::Popup {
private:
    /// The two faces of a switch: the children "<name>IconOn" and "<name>IconOff".
    struct Switch {
        engine::Ref<engine::SceneObject> on;
        engine::Ref<engine::SceneObject> off;

        void Show(bool isOn) const;
    };

    void OnInit() override;
    void OnShow(const ui::Params&) override { Refresh(); }
    void OnUpdate() override { MapEscape(Stroke::RELEASE, "ButtonConfirm"); }
    void OnButtonClicked(std::string_view name) override;

    void Refresh();
    void ToggleMusic();
    void ToggleEffects();
    void ToggleNotifications();
    void Commit(std::string_view option, bool isOn);

    Switch m_music;
    Switch m_effects;
    Switch m_notifications;
    engine::Ref<engine::Text> m_playerIDText;
    engine::Ref<engine::Text> m_versionText;
};

} // namespace services
