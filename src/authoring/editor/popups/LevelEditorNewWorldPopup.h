#pragma once

#include "engine/controls/Button.h"
#include "engine/controls/Dropdown.h"
#include "engine/controls/TextInput.h"
#include "foundation/GameMode.h"
#include "ui/menus/Popup.h"

#include <optional>

namespace authoring {

/// Asks the level manager for a new world. When it refuses, the popup stays and points to the recipes.
class LevelEditorNewWorldPopup : public ui::Popup {
private:
    struct World {
        foundation::GameMode mode;
        std::string id;
        int levelCount;
    };

    void OnInit() override;
    void OnShow(const ui::Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(std::string_view name) override;
    void Refresh();
    /// Nothing unless the input is valid.
    std::optional<World> ReadInput() const;

    engine::Ref<engine::Dropdown> m_modeDropdown;
    engine::Ref<engine::TextInput> m_idInputField;
    engine::Ref<engine::TextInput> m_levelCountInputField;
    engine::Ref<engine::Button> m_createButton;
    engine::Ref<engine::Text> m_note;
};

} // namespace authoring
