#pragma once

#include "authoring/editor/LevelEditor.h"
#include "engine/core/Bitmap.h"
#include "support/TestGame.h"

namespace support {

/// The folders of a `TestEditor`, which must be there before it starts.
struct EditorFolders {
    /// Stands for a checkout: the data folder is its content/levels.
    engine::TemporaryFolder checkout;
    std::filesystem::path dataFolder = checkout / "content/levels";
};

/// The level editor on an empty data folder, showing the game's first level.
class TestEditor : public EditorFolders, public TestGame {
public:
    TestEditor();

    authoring::LevelEditor& editor() const { return Get("Workspace").Require<authoring::LevelEditor>(); }
    engine::Vec2 CellPosition(engine::Vec2i cell) const;

    /// Writes a PNG file of one colour, and makes it the file dialog's next answer.
    void ChoosePicture(engine::Color32 color, const std::string& name = "Picture.png");
    /// A checkerboard of the colour and a darker shade, with squares of that many pixels, so that the pieces of a board
    /// show detail. Its middle lies in a square of the colour.
    void ChooseCheckeredPicture(engine::Color32 color, int square);
    /// Taps an option of a drop-down list, unless it is the chosen one.
    void Select(const std::string& dropdown, int option);
    /// Through the level selection.
    void OpenLevel(foundation::GameMode mode, const std::string& worldID, int index);
    /// Taps a button, and waits for the popup that it opens.
    void OpenPopup(std::string_view button, std::string_view popup);
    /// Runs frames until a picture's conversion, which takes real time, is done.
    void WaitForConversion();
    /// Taps a button that imports a picture, and waits for its conversion.
    void TapAndConvert(std::string_view button);
    /// Taps a point along a slider's track.
    void Slide(std::string_view slider, float share);

    /// `path` lies below the data folder.
    puzzle::LevelProperties ReadLevel(const std::filesystem::path& path) const;
};

/// Whether the middle of a picture has that colour, as nearly as compression leaves it.
bool HasColor(const engine::Bitmap& picture, engine::Color32 color);

} // namespace support
