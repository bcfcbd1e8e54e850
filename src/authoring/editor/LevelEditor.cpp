/*
 * Keeps one level's data in step with the views that edit and play it. Loading or generating
 * replaces the data and then goes through `ShowNewPieces`, which marks the views as unchanged and
 * applies the mode again. Painting the board makes it dirty, and from then on the pieces count as
 * outdated: outlines, preview and saving stay locked until pieces are generated or a level is
 * loaded. The picture's placement lives in the image editor and is copied into the data when the
 * level is played or saved. `Init` must run before the rest, since it binds the views.
 */
#include "authoring/editor/LevelEditor.h"

#include "authoring/editor/Cutting.h"
#include "authoring/editor/PictureImport.h"
#include "authoring/editor/widgets/BoardEditor.h"
#include "authoring/editor/widgets/ImageEditor.h"
#include "authoring/editor/widgets/Outlines.h"
#include "engine/Runtime.h"
#include "engine/io/Files.h"
#include "puzzle/level/Level.h"
#include "puzzle/pieces/Piece.h"

#include <limits>

namespace authoring {

using namespace engine;
using namespace puzzle;

namespace {

/// Of a view that is only there for reference.
constexpr float FADED_ALPHA = 0.5f;

int DrawSeed() {
    return runtime().random().Range(0, std::numeric_limits<int>::max());
}

// Numbered from 1 with three digits: index 0 gives "Image001".
std::string GetDefaultPictureName(const LevelPlace& place) {
    return fmt::format("Image{:03}", place.index + 1);
}

} // namespace

void LevelEditor::Init() {
    Bind(m_boardEditor, "BoardEditor");
    Bind(m_imageEditor, "ImageEditor");
    Bind(m_level, "Level");
    Bind(m_outlinePiecesContainer, "OutlinePieces");
    Bind(m_stage, "Stage");
    Bind(m_editingSpot, "EditingSpot");
    Bind(m_playingSpot, "PlayingSpot");
    m_boardEditor->Init(BoardProperties::DEFAULT_SIZE);
    m_imageEditor->Init();
    m_level->Init();
    m_params = {.seed = DrawSeed(),
                .width = BoardProperties::DEFAULT_WIDTH,
                .height = BoardProperties::DEFAULT_HEIGHT,
                .pieceCountMin = 4,
                .pieceCountMax = 7,
                .pieceSizeMin = 1,
                .pieceSizeMax = 7,
                .allowSingleTilePieces = true};

    // Moving or resizing the picture changes which cells it covers, and the count of uncovered
    // cells decides whether pieces can be generated or previewed.
    Listen(ImageEditor::events().OnImageModified,
           [this](Vec2 offset, Vec2 size) { m_boardEditor->UpdateCoveredCells(offset, size); });
    Listen(Piece::events().OnRotated, [this](const Piece& piece, bool) { OnPieceRotated(piece); });
}

// An empty level returns before anything is touched, so the former place and data stay together.
void LevelEditor::Load(const LevelPlace& place, const LevelProperties& level) {
    if (level.empty())
        return;
    m_place = place;
    m_levelProps = level;
    m_boardEditor->Load(level.board);
    m_imageEditor->Load(place.world->sourcePath, level.image);
    ShowNewPieces();
}

void LevelEditor::LoadBlank(const LevelPlace& place) {
    m_place = place;
    // Without level data `hasCurrentPieces` is false, so the `SetMode` below hides both the
    // outlines and the level in play.
    m_levelProps.reset();
    m_imageEditor->Load(place.world->sourcePath, {.path = GetDefaultPictureName(place)});
    Reset();
    SetMode(m_mode);
}

bool LevelEditor::Save() {
    try {
        // A level that cannot be played is not written (docs/choices.md).
        if (!canPreview())
            throw std::runtime_error("the level is not complete");
        // The picture may have been moved since the pieces were cut, so its present state is
        // taken. `canPreview` above has made sure that there is level data to write to.
        m_levelProps->image = m_imageEditor->image();
        // A lesson's hand is written for the pieces of one generated level, so a file of the editor never names one.
        m_levelProps->tutorial.clear();
        WriteFileAtomically(path(), WriteJson(m_levelProps->Serialize()));
        Log::Info("Saved '{}'", path().string());
        return true;
    } catch (const std::exception& error) {
        Log::Error("Saving failed: {}", error.what());
        return false;
    }
}

// PIECES is neither editing nor preview: the stage moves to the playing spot, picture and board
// stay as faded background, and the level is playable on top of them. PREVIEW hides both and loads
// the level centered. Calling this with the current mode is meaningful, as it loads the level
// again from the data.
void LevelEditor::SetMode(Mode mode) {
    m_mode = mode;
    const bool editing = mode == Mode::IMAGE || mode == Mode::BOARD;
    const bool preview = mode == Mode::PREVIEW;
    m_stage->SetPlacement((editing ? m_editingSpot : m_playingSpot)->placement());

    m_imageEditor->object().SetActive(!preview);
    m_imageEditor->SetInteractable(mode == Mode::IMAGE);
    m_imageEditor->SetAlpha(editing ? 1 : FADED_ALPHA);
    m_boardEditor->object().SetActive(!preview);
    m_boardEditor->SetInteractable(mode == Mode::BOARD);
    m_boardEditor->SetAlpha(mode == Mode::BOARD ? 1 : FADED_ALPHA);
    m_outlinePiecesContainer->SetActive(!preview && hasCurrentPieces());

    m_level->object().SetActive(!editing && hasCurrentPieces());
    if (m_level->object().active())
        LoadPlayController(preview);
}

// Painting takes effect between mode changes, so the outdated outlines are hidden here. The first
// test covers frames before `Init` has bound the board.
void LevelEditor::Update(const FrameTime&) {
    if (m_boardEditor && m_boardEditor->dirty())
        m_outlinePiecesContainer->SetActive(false);
}

bool LevelEditor::hasCurrentPieces() const {
    return m_levelProps && !m_boardEditor->dirty();
}

bool LevelEditor::canGeneratePieces() const {
    return m_boardEditor->playableCells() > 0 && uncoveredCells() == 0;
}

bool LevelEditor::canPreview() const {
    return hasCurrentPieces() && !m_imageEditor->path().empty() && uncoveredCells() == 0;
}

bool LevelEditor::IsAvailable(Mode mode) const {
    switch (mode) {
    case Mode::IMAGE: return canEditImage();
    case Mode::BOARD: return canEditBoard();
    case Mode::PIECES: return canGeneratePieces();
    case Mode::PREVIEW: return canPreview();
    }
    return false;
}

int LevelEditor::uncoveredCells() const {
    return m_boardEditor->uncoveredCells();
}

void LevelEditor::SetInteractable(bool interactable) {
    // In the other modes the picture is not interactable anyway, and enabling it after a popup
    // would let it be moved there.
    if (m_mode == Mode::IMAGE)
        m_imageEditor->SetInteractable(interactable);
}

std::size_t LevelEditor::imageSize() const {
    return m_imageEditor->size();
}

void LevelEditor::StartLoadingImage(const std::filesystem::path& source) {
    // Dropping the former import first means that `loadingImage` is false if starting the new one
    // throws.
    CancelLoadingImage();
    // A picture that already has a name keeps it, so the import goes under the name the level
    // uses.
    m_importedName = m_imageEditor->path().empty() ? GetDefaultPictureName(m_place) : m_imageEditor->path();
    m_import = PictureImport::StartImport(source, *m_place.world, m_importedName, m_imageImportQuality);
    // No import object means there is no conversion to wait for, and the picture is shown at once.
    if (!m_import)
        m_imageEditor->Load(fmt::format("{}/{}", m_place.world->sourcePath, m_importedName));
}

bool LevelEditor::FinishLoadingImage() {
    if (!m_import || !m_import->done())
        return false;
    // The member is cleared before `Finish`, which may throw: the editor then no longer counts as
    // loading, and the screen does not ask again each frame.
    const std::shared_ptr<PictureImport::Import> import = std::exchange(m_import, nullptr);
    import->Finish();
    m_imageEditor->Load(fmt::format("{}/{}", m_place.world->sourcePath, m_importedName));
    return true;
}

void LevelEditor::CancelLoadingImage() {
    m_import = nullptr;
}

void LevelEditor::Reset() {
    ResetImage();
    ResetBoard();
}

void LevelEditor::ResetImage() {
    m_imageEditor->ResetPositionAndSize();
}

void LevelEditor::ResetBoard() {
    m_boardEditor->Reset();
}

bool LevelEditor::GeneratePieces() {
    // The new seed is stored in the parameters, and so becomes part of the id serialized from them
    // below.
    m_params.seed = DrawSeed();
    auto cut = CutWithinConstraints(m_boardEditor->board(), m_params, runtime().clock());
    if (!cut)
        return false;
    // The tutorial is left behind: it was written for the former pieces.
    m_levelProps = LevelProperties{.id = m_params.Serialize(),
                                   .board = std::move(cut->board),
                                   .image = m_imageEditor->image(),
                                   .pieces = std::move(*cut->pieces),
                                   .weeklyPuzzleOffset = m_levelProps ? m_levelProps->weeklyPuzzleOffset : Vec2i(0),
                                   .index = m_place.index};
    ShowNewPieces();
    return true;
}

void LevelEditor::ShowNewPieces() {
    // Must come before `SetMode`, which shows outlines and level only while the board is not
    // dirty.
    m_boardEditor->SetDirty(false);
    m_imageEditor->SetDirty(false);
    DrawOutlines(*m_outlinePiecesContainer, *m_levelProps);
    SetMode(m_mode);
}

// Needs level data. The level is loaded in its solved state, with the picture as it is placed now.
void LevelEditor::LoadPlayController(bool centered) {
    m_levelProps->image = m_imageEditor->image();
    m_level->Load(*m_levelProps, {.solved = true, .centerAndResize = centered}, m_imageEditor->texture());
}

// In PIECES a turn is an edit and goes into the data, so that saving keeps it. In PREVIEW it is
// just play and leaves the data alone.
void LevelEditor::OnPieceRotated(const Piece& piece) {
    if (running() && m_mode == Mode::PIECES && m_levelProps)
        m_levelProps->pieces.at(piece.index()).rotation = piece.rotation();
}

void LevelEditor::ResetRotations() {
    // `canPreview` also guarantees the level data that the loop reads.
    if (m_mode != Mode::PIECES || !canPreview())
        return;
    for (PieceProperties& piece : m_levelProps->pieces)
        piece.rotation = 0;
    ResetLevel();
}

// Solving is simply loading again, since `LoadPlayController` asks for the solved state.
void LevelEditor::SolveLevel() {
    if (m_levelProps)
        LoadPlayController(false);
}

void LevelEditor::ResetLevel() {
    if (!m_levelProps)
        return;
    // A level that was won has put its palette away, and would not notice a second win.
    if (!m_level->interactable())
        LoadPlayController(m_mode == Mode::PREVIEW);
    m_level->Reset(true);
}

} // namespace authoring
