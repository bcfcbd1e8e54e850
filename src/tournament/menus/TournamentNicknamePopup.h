#pragma once

#include "engine/controls/TextInput.h"
#include "ui/menus/Popup.h"

namespace foundation {
class LocalizedText;
}

namespace tournament {

/// Asks for the name shown in the standings. It ends only when a valid one is confirmed.
class TournamentNicknamePopup : public ui::Popup {
public:
    static constexpr int MIN_NICKNAME_LENGTH = 4;
    static constexpr int MAX_NICKNAME_LENGTH = 16;

private:
    void OnInit() override;
    void OnShow(const ui::Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(std::string_view name) override;
    void UpdateButtons();

    engine::Ref<engine::TextInput> m_nicknameInput;
    engine::Ref<engine::SceneObject> m_confirmButton;
    engine::Ref<engine::SceneObject> m_confirmDisabledButton;
    engine::Ref<foundation::LocalizedText> m_confirmDisabledLabel;
};

} // namespace tournament
