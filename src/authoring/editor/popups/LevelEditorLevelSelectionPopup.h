#pragma once

#include "authoring/editor/LevelPlace.h"
#include "engine/canvas/RawImage.h"
#include "engine/controls/Dropdown.h"
#include "ui/menus/Popup.h"

namespace authoring {

/// Chooses the level to edit by mode, world and number, loading each choice to show its picture. The result is the
/// `LevelPlace` "place"; cancelling puts the level manager back where it was.
class LevelEditorLevelSelectionPopup : public ui::Popup {
private:
    void OnInit() override;
    void OnShow(const ui::Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(std::string_view name) override;
    void OnModeDropdownChanged(int index) { Select(LevelPlace::First(foundation::GAME_MODES.at(index))); }
    void OnWorldDropdownChanged(int index) { Select(LevelPlace::First(m_chosen.mode, index)); }
    void OnLevelDropdownChanged(int index) { Select({m_chosen.mode, m_chosen.world, index}); }
    void Select(const LevelPlace& place);

    engine::Ref<engine::Dropdown> m_modeDropdown;
    engine::Ref<engine::Dropdown> m_worldDropdown;
    engine::Ref<engine::Dropdown> m_levelDropdown;
    engine::Ref<engine::RawImage> m_image;
    LevelPlace m_former;
    LevelPlace m_chosen;
    /// By the new-world popup, so that the next showing is no fresh start.
    bool m_covered = false;
};

} // namespace authoring
