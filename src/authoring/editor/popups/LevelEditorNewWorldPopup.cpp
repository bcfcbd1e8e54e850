/*
 * Collects a mode, an id and a level count, and has the level manager create the world. ReadInput
 * is the one judge of validity: Refresh uses it to enable the button after each edit, and the
 * click uses it again to get the values.
 */
#include "authoring/editor/popups/LevelEditorNewWorldPopup.h"

#include "authoring/editor/Captions.h"
#include "engine/text/Text.h"
#include "foundation/strings/StringManager.h"
#include "foundation/utils/Text.h"
#include "puzzle/worlds/LevelManager.h"

#include <charconv>

namespace authoring {

using namespace engine;
using namespace foundation;
using namespace puzzle;

namespace {

constexpr int MAX_LEVEL_COUNT = 100;

// The number must fill the whole text: "12" passes, "12a" stops early. Empty or overflowing text
// leaves count at 0, which the lower bound rejects.
std::optional<int> ParseLevelCount(std::string_view text) {
    int count = 0;
    const char* const end = text.data() + text.size();
    const bool whole = std::from_chars(text.data(), end, count).ptr == end;
    return whole && count >= 1 && count <= MAX_LEVEL_COUNT ? std::optional(count) : std::nullopt;
}

} // namespace

void LevelEditorNewWorldPopup::OnInit() {
    Bind(m_modeDropdown, "ModeDropdown");
    Bind(m_idInputField, "IDInputField");
    Bind(m_levelCountInputField, "LevelCountInputField");
    Bind(m_createButton, "ButtonCreate");
    Bind(m_note, "RecipeNote");
    // ReadInput uses the row as an index into GAME_MODES, so these must be its first modes, in
    // this order.
    m_modeDropdown->SetOptions({Captions::OfMode(GameMode::BASIC), Captions::OfMode(GameMode::PREMIUM)});
    Listen(m_modeDropdown->OnValueChanged, [this](int) { Refresh(); });
    Listen(m_idInputField->OnValueChanged, [this](const std::string&) { Refresh(); });
    Listen(m_levelCountInputField->OnValueChanged, [this](const std::string&) { Refresh(); });
}

void LevelEditorNewWorldPopup::OnShow(const ui::Params&) {
    Refresh();
}

void LevelEditorNewWorldPopup::Refresh() {
    m_createButton->SetInteractable(ReadInput().has_value());
    // Puts the standard note back, so a refusal disappears with the next edit.
    m_note->SetText(Localize("editor-new-world-note"));
}

std::optional<LevelEditorNewWorldPopup::World> LevelEditorNewWorldPopup::ReadInput() const {
    const GameMode mode = GAME_MODES.at(m_modeDropdown->value());
    // The converted id is what is checked and created, not the text as typed. An id is taken only
    // if the same mode has it.
    std::string id = Utils::ToCamelCase(m_idInputField->text());
    const auto levelCount = ParseLevelCount(m_levelCountInputField->text());
    if (id.empty() || LevelManager::instance().GetWorld(mode, id) || !levelCount)
        return std::nullopt;
    return World{mode, std::move(id), *levelCount};
}

void LevelEditorNewWorldPopup::OnUpdate() {
    if (!MapKey(Key::RETURN, Stroke::RELEASE, "ButtonCreate"))
        MapEscape(Stroke::PRESS, "ButtonClose");
}

void LevelEditorNewWorldPopup::OnButtonClicked(std::string_view name) {
    if (name == "ButtonClose")
        return Close(true);
    const auto world = ReadInput();
    // Invalid input ends here too, so creation does not depend on the button's state.
    if (name != "ButtonCreate" || !world)
        return;
    // A refusal leaves the popup open with the input intact, ready for another try.
    if (LevelManager::instance().AddWorld(world->mode, world->id, world->levelCount))
        Close(false);
    else
        m_note->SetText(Localize("editor-new-world-refused", world->id));
}

} // namespace authoring
