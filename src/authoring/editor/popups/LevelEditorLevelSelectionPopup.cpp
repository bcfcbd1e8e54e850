/*
 * Keeps three dropdowns and a preview in step with one chosen place. Each change builds a new
 * place and goes through Select, which refills the lists and loads the level, so the level manager
 * follows the choice while the popup is open. The place found on opening is kept for cancelling.
 */
#include "authoring/editor/popups/LevelEditorLevelSelectionPopup.h"

#include "authoring/editor/Captions.h"
#include "foundation/online/AssetBundleManager.h"
#include "foundation/strings/StringManager.h"
#include "ui/menus/IfConfirmed.h"
#include "ui/menus/PopupManager.h"

namespace authoring {

using namespace engine;
using namespace foundation;
using namespace puzzle;
using namespace ui;

namespace {

// The options go in first, since the value is an index into them. A notifying set would call the
// change handler, and through it Select again.
void Fill(Dropdown& list, std::vector<std::string> options, int selected) {
    list.SetOptions(std::move(options));
    list.SetValueWithoutNotify(selected);
}

} // namespace

void LevelEditorLevelSelectionPopup::OnInit() {
    Bind(m_modeDropdown, "ModeDropdown");
    Bind(m_worldDropdown, "WorldDropdown");
    Bind(m_levelDropdown, "LevelDropdown");
    Bind(m_image, "Image");
    Listen(m_modeDropdown->OnValueChanged, [this](int index) { OnModeDropdownChanged(index); });
    Listen(m_worldDropdown->OnValueChanged, [this](int index) { OnWorldDropdownChanged(index); });
    Listen(m_levelDropdown->OnValueChanged, [this](int index) { OnLevelDropdownChanged(index); });
}

void LevelEditorLevelSelectionPopup::OnShow(const Params&) {
    // Back from the new-world popup, the choice and the place to return to stay as they were.
    if (std::exchange(m_covered, false))
        return;
    m_former = LevelPlace::Current();
    if (!m_former.world)
        m_former = LevelPlace::First(GameMode::BASIC);
    Select(m_former);
}

void LevelEditorLevelSelectionPopup::Select(const LevelPlace& place) {
    m_chosen = place;
    std::vector<std::string> modes;
    for (const GameMode mode : GAME_MODES)
        modes.push_back(Captions::OfMode(mode));
    std::vector<std::string> levels;
    // Rows are numbered from 1 while place.index counts from 0. Without a world the list stays
    // empty.
    for (int number = 1; place.world && number <= place.world->levelCount; ++number)
        levels.push_back(Localize("editor-level-option", number));
    // The mode's value serves as its row, so GAME_MODES must list the modes in the order of their
    // values.
    Fill(*m_modeDropdown, std::move(modes), static_cast<int>(place.mode));
    Fill(*m_worldDropdown, Captions::OfWorlds(place.mode), place.world ? place.world->index : 0);
    Fill(*m_levelDropdown, std::move(levels), place.index);

    // Hidden before loading, because the answer may come within the call. A damaged level or
    // missing picture leaves it hidden.
    m_image->object().SetActive(false);
    place.Load(Guarded([this](const LevelProperties* level) {
        m_image->SetTexture(level ? AssetBundleManager::instance().LoadImage(level->image.path) : nullptr);
        m_image->object().SetActive(m_image->texture() != nullptr);
    }));
}

void LevelEditorLevelSelectionPopup::OnUpdate() {
    if (!MapKey(Key::RETURN, Stroke::RELEASE, "ButtonConfirm"))
        MapEscape(Stroke::PRESS, "ButtonClose");
}

void LevelEditorLevelSelectionPopup::OnButtonClicked(std::string_view name) {
    if (name == "ButtonNewWorld") {
        // Asks the level manager on confirmation, since m_chosen dates from before the new world.
        const auto openNewWorld = Guarded([this] { Close(false, {{"place", LevelPlace::Current()}}); });
        m_covered = PopupManager::instance().Show("levelEditorNewWorld", IfConfirmed(openNewWorld));
    } else if (name == "ButtonClose") {
        m_former.Load();
        // Any other button confirms, but only a choice that has a world.
        Close(true);
    } else if (m_chosen.world) {
        Close(false, {{"place", m_chosen}});
    }
}

} // namespace authoring
