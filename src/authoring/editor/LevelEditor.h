#pragma once

#include "authoring/editor/LevelPlace.h"
#include "authoring/generators/PiecesGeneratorParams.h"
#include "engine/scene/Component.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace puzzle {
class Level;
class Piece;
} // namespace puzzle

namespace authoring {

class BoardEditor;
class ImageEditor;
namespace PictureImport {
class Import;
}

/// Holds the level being edited, and the three views that work on it: its picture, its board, and the level in play.
/// They share the origin of the child "Stage", which takes the placement of the marker "EditingSpot", or of
/// "PlayingSpot" to make room for the palette.
class LevelEditor : public engine::Component {
public:
    enum class Mode { IMAGE, BOARD, PIECES, PREVIEW };

    static constexpr int DEFAULT_IMAGE_IMPORT_QUALITY = 45;

    void Init();
    /// Edits a copy of the level, whose world's bundle must be held. One without pieces is ignored.
    void Load(const LevelPlace& place, const puzzle::LevelProperties& level);
    /// Starts anew at a place whose level cannot be read.
    void LoadBlank(const LevelPlace& place);
    /// Writes the level's file, whole or not at all. A failure is logged.
    bool Save();

    /// Kept apart from the level manager's, which moves on while the author browses or a world downloads.
    const LevelPlace& place() const { return m_place; }
    std::filesystem::path path() const { return m_place.file(); }
    /// None until one is loaded or generated.
    const std::optional<puzzle::LevelProperties>& level() const { return m_levelProps; }
    PiecesGeneratorParams& generatorParams() { return m_params; }

    Mode mode() const { return m_mode; }
    void SetMode(Mode mode);
    bool canEditImage() const { return !m_place.weekly(); }
    bool canEditBoard() const { return !m_place.weekly(); }
    bool canGeneratePieces() const;
    bool canPreview() const;
    bool IsAvailable(Mode mode) const;
    int uncoveredCells() const;
    /// Keeps the arrow keys from moving the picture while a popup shows.
    void SetInteractable(bool interactable);

    int imageImportQuality() const { return m_imageImportQuality; }
    void SetImageImportQuality(int quality) { m_imageImportQuality = std::clamp(quality, 0, 100); }
    /// The bytes of the picture's file; 0 for a picture from the bundle.
    std::size_t imageSize() const;
    /// Starts to import a PNG file as the level's picture, which `FinishLoadingImage` then shows. Throws
    /// `PictureImport::Error`.
    void StartLoadingImage(const std::filesystem::path& source);
    bool loadingImage() const { return m_import != nullptr; }
    /// Shows the imported picture, once its conversion is done, and then gives true. Throws `PictureImport::Error`.
    bool FinishLoadingImage();
    /// Stops the conversion, and keeps the picture as it was.
    void CancelLoadingImage();

    void Reset();
    void ResetImage();
    void ResetBoard();

    /// Cuts the board with a new seed. A failure leaves the level as it was.
    bool GeneratePieces();
    void ResetRotations();
    void SolveLevel();
    void ResetLevel();

private:
    void Update(const engine::FrameTime& time) override;
    /// The pieces are those of the board as it is painted now.
    bool hasCurrentPieces() const;
    void ShowNewPieces();
    void LoadPlayController(bool centered);
    void OnPieceRotated(const puzzle::Piece& piece);

    Mode m_mode = Mode::IMAGE;
    LevelPlace m_place;
    std::optional<puzzle::LevelProperties> m_levelProps;
    PiecesGeneratorParams m_params;
    int m_imageImportQuality = DEFAULT_IMAGE_IMPORT_QUALITY;
    std::shared_ptr<PictureImport::Import> m_import;
    std::string m_importedName;

    engine::Ref<BoardEditor> m_boardEditor;
    engine::Ref<ImageEditor> m_imageEditor;
    engine::Ref<puzzle::Level> m_level;
    engine::Ref<engine::SceneObject> m_outlinePiecesContainer;
    engine::Ref<engine::SceneObject> m_stage;
    engine::Ref<engine::SceneObject> m_editingSpot;
    engine::Ref<engine::SceneObject> m_playingSpot;
};

} // namespace authoring
