/*
 * Shows one week's puzzle as a background with a piece for each level that loads. Load makes the
 * material and background once, rebuilds the pieces when the world changes or it is forced, then
 * calls Refresh to give them the player's progress and the current day. The pieces share one
 * picture material and one set of covers. The animation methods forward to the pieces, and
 * animating() gathers their state.
 */
#include "meta/weekly/WeeklyPuzzleBoardVisual.h"

#include "engine/Runtime.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "foundation/online/AssetBundleManager.h"
#include "meta/weekly/WeeklyPatterns.h"
#include "meta/weekly/WeeklyPicture.h"
#include "meta/weekly/WeeklyPuzzleManager.h"
#include "meta/weekly/WeeklyPuzzlePieceVisual.h"
#include "puzzle/board/BoardFrame.h"
#include "puzzle/board/Tile.h"
#include "puzzle/records/WeeklyBoard.h"
#include "puzzle/worlds/LevelManager.h"

namespace meta {

using namespace engine;
using namespace foundation;
using namespace puzzle;

namespace {

constexpr float BORDER_EDGE_WIDTH = 7.5f;
constexpr float BORDER_CENTER_WIDTH = 14;
constexpr float BACKGROUND_ALPHA = 0.35f;
constexpr float ACTIVATE_ANIMATION_DELAY = 0.85f;
constexpr float COMPLETION_ANIMATION_PIECE_DELAY = 0.075f;

std::vector<LevelProperties> ReadLevels(const WorldProperties& world) {
    std::vector<LevelProperties> levels;
    // Asking for the levels of any other world would start a download.
    for (int index = 0; world.embedded && index < world.levelCount; ++index) {
        if (const LevelProperties* level = LevelManager::instance().LoadLevel(GameMode::WEEKLY, world.id, index))
            levels.push_back(*level);
    }
    return levels;
}

} // namespace

void WeeklyPuzzleBoardVisual::Load(const WorldProperties* world, bool editorMode, bool force) {
    if (!world)
        return;
    // A missing material marks the first load; the material and background are then kept for later
    // worlds.
    if (!m_imageMaterial) {
        m_imageMaterial = runtime().resources().CreateMaterial("Shine");
        CreateBackground();
    }
    // For the same world without force the pieces stay, and so does the editor mode they were made
    // with.
    if (force || world->id != m_world.id) {
        m_world = *world;
        m_editorMode = editorMode;
        CreatePieces();
    }
    Refresh();
}

void WeeklyPuzzleBoardVisual::CreateBackground() {
    SceneObject& background = object().CreateChild("Background");
    const std::vector<Vec2i> cells = BoardProperties(WeeklyBoard::SIZE, 0).GetCells();
    for (const Vec2i& cell : cells) {
        Tile& tile = Tile::Create(background, Tile::Type::BACKGROUND);
        tile.object().SetName("BackgroundTile");
        tile.SetPosition(HexGrid::GetCenteredPixelPosition(cell, WeeklyBoard::SIZE));
        tile.SetAlpha(BACKGROUND_ALPHA);
    }
    CreateBoardFrame(object(), cells, WeeklyBoard::SIZE, BORDER_EDGE_WIDTH, BORDER_CENTER_WIDTH);
}

void WeeklyPuzzleBoardVisual::CreatePieces() {
    // The list is emptied first, so it never holds pieces that are being destroyed.
    for (const auto& piece : std::exchange(m_pieces, {}))
        piece->object().Destroy();

    const std::vector<LevelProperties> levels = ReadLevels(m_world);
    // The levels' own copy of the picture is sharper than the thumbnail.
    auto picture = levels.empty() ? nullptr : AssetBundleManager::instance().LoadImage(levels.front().image.path);
    // If the thumbnail is missing too, the texture is set to null. All pieces are handed this one
    // material, so it is set once for them.
    m_imageMaterial->SetTexture("_MainTex", picture ? picture : LoadWeeklyThumbnail(m_world));
    const auto covers = WeeklyPatterns::ForWeek(m_world);
    for (const LevelProperties& level : levels)
        m_pieces.emplace_back(WeeklyPuzzlePieceVisual::Create(object(), level, m_imageMaterial, covers, m_editorMode));
}

void WeeklyPuzzleBoardVisual::Refresh() {
    // In the editor the pieces keep the state they were created with, whatever the progress and
    // date.
    if (m_editorMode)
        return;
    const auto& calendar = WeeklyPuzzleManager::instance();
    const WorldProperties* current = calendar.GetCurrentPuzzle();
    // A week can end while its level is being played; all of its days have then come.
    const int today =
        current && current->id == m_world.id ? calendar.GetCurrentDayInWeekIndex() : WeeklyBoard::LEVELS_PER_WEEK;
    for (const auto& piece : m_pieces)
        piece->Refresh(WeeklyPuzzleManager::GetProgress(m_world).level, today);
}

void WeeklyPuzzleBoardVisual::AnimateReveal(int index, bool activateNext, float delay) {
    WeeklyPuzzlePieceVisual* piece = GetPiece(index);
    if (!piece)
        return;
    piece->Reveal(delay);
    // With a delay of 0.5 the next piece activates at 0.5 + 0.85 = 1.35. After the last piece
    // GetPiece gives null and nothing is activated.
    if (WeeklyPuzzlePieceVisual* next = GetPiece(index + 1); next && activateNext)
        next->Activate(delay + ACTIVATE_ANIMATION_DELAY);
}

void WeeklyPuzzleBoardVisual::AnimateCompletion() {
    // Pieces start one after another by index: 0 at once, 4 after 4 * 0.075 = 0.3.
    for (const auto& piece : m_pieces)
        piece->Complete(static_cast<float>(piece->index()) * COMPLETION_ANIMATION_PIECE_DELAY);
}

void WeeklyPuzzleBoardVisual::SkipAnimation() {
    for (const auto& piece : m_pieces)
        piece->SkipAnimation();
}

bool WeeklyPuzzleBoardVisual::animating() const {
    return std::ranges::any_of(m_pieces, [](const auto& piece) { return piece->animating(); });
}

WeeklyPuzzlePieceVisual* WeeklyPuzzleBoardVisual::GetPiece(int index) const {
    // Searched by index, not position, because ReadLevels leaves out levels that fail to load:
    // with 0, 1 and 3 loaded, index 3 sits at position 2.
    const auto found = std::ranges::find(m_pieces, index, [](const auto& piece) { return piece->index(); });
    return found == m_pieces.end() ? nullptr : found->get();
}

} // namespace meta
