/*
 * Drives the level editor by taps and keys on named objects, as a user would, and reads saved
 * levels back from the data folder. Pictures are written into the checkout folder and queued for
 * the file dialog, so that has to happen before the button that imports them is tapped. Levels are
 * opened through the drop-down lists of the selection popup.
 */
#include "support/TestEditor.h"

#include "engine/controls/Dropdown.h"
#include "engine/io/ImageCodec.h"
#include "puzzle/worlds/LevelManager.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace support {

using namespace engine;
using namespace puzzle;

// The data folder can be passed on here because EditorFolders is the first base, and bases are
// built in the order of their declaration.
TestEditor::TestEditor() : TestGame({.editorFolder = dataFolder}) {
    WaitForScreen("levelEditor");
    Step();
}

Vec2 TestEditor::CellPosition(Vec2i cell) const {
    return Get(fmt::format("Cell{}_{}", cell.x, cell.y)).worldPosition();
}

void TestEditor::ChoosePicture(Color32 color, const std::string& name) {
    WriteFile(checkout / name, EncodePng(Bitmap(400, 400, color)));
    Choose(checkout / name);
}

void TestEditor::TapAndConvert(std::string_view button) {
    Tap(button);
    WaitForConversion();
}

void TestEditor::WaitForConversion() {
    // The limit is in real time, as the conversion is, and not in game time, which moves on with
    // the frames. The short sleep in the loop keeps it from running frames without a break.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    while (Find("ImportWorking")) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the conversion never ended");
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void TestEditor::ChooseCheckeredPicture(Color32 color, int square) {
    const Color32 darker{static_cast<std::uint8_t>(color.r * 3 / 4), static_cast<std::uint8_t>(color.g * 3 / 4),
                         static_cast<std::uint8_t>(color.b * 3 / 4), 255};
    Bitmap picture(400, 400, color);
    // The shift by half a square keeps the middle off a corner. With squares of 40, the pixels 180
    // to 219 all give 5, as in (200 + 20) / 40, so the sum at the middle is 10, which is even and
    // leaves the plain colour that HasColor looks for.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (((x + square / 2) / square + (y + square / 2) / square) % 2)
                picture.at(x, y) = darker;
    WriteFile(checkout / "Picture.png", EncodePng(picture));
    Choose(checkout / "Picture.png");
}

void TestEditor::Select(const std::string& dropdown, int option) {
    if (Get(dropdown).Require<Dropdown>().value() == option)
        return;
    Tap(dropdown);
    Tap(fmt::format("Item{}", option));
}

void TestEditor::OpenLevel(foundation::GameMode mode, const std::string& worldID, int index) {
    const WorldProperties* world = LevelManager::instance().GetWorld(mode, worldID);
    OpenPopup("ButtonLevelSelection", "levelEditorLevelSelection");
    Select("ModeDropdown", static_cast<int>(mode));
    Select("WorldDropdown", world->index);
    Select("LevelDropdown", index);
    Key("Return");
    // Both the world and the index must match, since either alone could already fit the level that
    // was open before.
    WaitUntil([&] { return editor().place().world == world && editor().place().index == index; }, "the level");
    Step();
}

void TestEditor::OpenPopup(std::string_view button, std::string_view popup) {
    Tap(button);
    WaitForPopup(popup);
}

void TestEditor::Slide(std::string_view slider, float share) {
    TapAt(Get(slider).Get("Track").worldRect().PointAt({share, 0.5f}));
}

LevelProperties TestEditor::ReadLevel(const std::filesystem::path& path) const {
    return LevelProperties::Deserialize(ParseJson(ReadFile(dataFolder / path)));
}

bool HasColor(const Bitmap& picture, Color32 color) {
    constexpr int TOLERANCE = 8;
    // The channel that differs most decides: 200 against 208 still passes, 200 against 209 does
    // not.
    const Color32 middle = picture.at(picture.width / 2, picture.height / 2);
    return std::max({std::abs(middle.r - color.r), std::abs(middle.g - color.g), std::abs(middle.b - color.b)}) <=
           TOLERANCE;
}

} // namespace support
