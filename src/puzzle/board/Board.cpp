/*
 * Lays a level's cells out as tiles, shows where a dragged piece would land and records which
 * piece covers which cell. `Init` builds the tiles once and must precede `Load`, which fills
 * `m_playableCells` for each level. Drag events then fill `m_footprintCells` with pointers into
 * that vector, and `Place` turns the footprint into a lasting record. `Update` runs the fades and
 * refits the board when its area changes.
 */
#include "puzzle/board/Board.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/templates/Properties.h"
#include "foundation/utils/Easing.h"
#include "puzzle/board/BoardFrame.h"
#include "puzzle/board/Tile.h"
#include "puzzle/grid/HexGrid.h"
#include "puzzle/pieces/Piece.h"

#include <algorithm>

namespace puzzle {

using namespace engine;
using namespace foundation;

namespace {

/// Kept free inside the bounding area, on every side.
constexpr float SCALE_MARGIN = 60;
/// A piece's cell matches a board cell whose centre is closer than this.
constexpr float CELL_SNAP_THRESHOLD = 43.6f;
/// A footprint stays until the piece is further from it than this.
constexpr float PIECE_SNAP_THRESHOLD = 218;
constexpr float ENTERING_DURATION = 0.5f;
constexpr float EXITING_DURATION = 0.25f;
constexpr float BORDER_EDGE_WIDTH = 3;
constexpr float BORDER_CENTER_WIDTH = 8;

// Tiles start inactive; `LoadCell` switches on those that the loaded board needs.
Tile& CreateTile(SceneObject& container, Tile::Type type, int x, int y) {
    Tile& tile = Tile::Create(container, type);
    tile.object().SetName(fmt::format("{} {}, {}", container.name(), x, y));
    tile.object().SetActive(false);
    return tile;
}

} // namespace

void Board::Configure(Properties& properties) {
    properties.Read("boundingAreaTopLeft", m_boundingAreaTopLeft);
    properties.Read("boundingAreaBottomRight", m_boundingAreaBottomRight);
}

// The events are shared by all pieces, so no piece has to be registered here. A release wipes the
// footprint, so `Place` has to run while it still shows.
void Board::OnEnabled() {
    ListenWhileEnabled(Piece::events().OnDragged, [this](const Piece& piece) { UpdateFootprint(piece); });
    ListenWhileEnabled(Piece::events().OnReleased, [this](const Piece&) { ClearFootprint(); });
}

void Board::Init() {
    Bind(m_canvasGroup);
    Bind(m_offset, "Offset");
    Bind(m_piecesContainer, "Pieces");
    Bind(m_borderContainer, "Border");
    SceneObject& background = object().Get("Background");
    SceneObject& footprint = object().Get("Footprint");
    // All 9 x 9 tiles of both layers are made up front, 81 each, and reused by every `Load`.
    for (int x = 0; x < MAX_WIDTH; ++x) {
        for (int y = 0; y < MAX_HEIGHT; ++y) {
            m_backgroundTiles[x][y] = CreateTile(background, Tile::Type::BACKGROUND, x, y);
            m_footprintTiles[x][y] = CreateTile(footprint, Tile::Type::FOOTPRINT, x, y);
        }
    }
    SetState(State::HIDDEN);
}

void Board::Load(const BoardProperties& properties, bool hidden, bool centerAndResize) {
    m_properties = properties;
    // These pointers aim into `m_playableCells`, so they must go before that vector is refilled.
    m_footprintCells.clear();
    m_playableCells.clear();
    for (int x = 0; x < MAX_WIDTH; ++x) {
        for (int y = 0; y < MAX_HEIGHT; ++y)
            LoadCell({x, y});
    }
    // Room for every playable cell, so that showing a footprint need not allocate in the middle of
    // a drag.
    m_footprintCells.reserve(m_playableCells.size());
    // The frame follows the playable cells, so it can only be built after the loop has collected
    // them.
    CreateBorder();

    m_centerAndResize = centerAndResize;
    if (centerAndResize) {
        CenterAndResize();
    } else {
        m_offset->SetLocalPosition({0, 0});
        object().SetScale(1);
    }
    SetState(hidden ? State::HIDDEN : State::SHOWING);
}

// Runs for the whole 9 x 9 grid, not just the board's size: cells outside the board read as empty,
// which switches off tiles left over from a larger board.
void Board::LoadCell(Vec2i cell) {
    const int code = m_properties.GetCell(cell);
    const Vec2 position = HexGrid::GetCenteredPixelPosition(cell, size());

    Tile& background = *m_backgroundTiles[cell.x][cell.y];
    background.object().SetActive(code != BoardProperties::EMPTY_CELL);
    background.SetPosition(position);
    background.SetType(code == BoardProperties::LOCKED_CELL ? Tile::Type::LOCKED : Tile::Type::BACKGROUND);

    // Footprint tiles come and go by their alpha, which costs a drag less than switching their objects.
    Tile& footprint = *m_footprintTiles[cell.x][cell.y];
    footprint.object().SetActive(m_properties.IsPlayable(cell));
    footprint.SetPosition(position);
    footprint.SetAlpha(0);
    if (m_properties.IsPlayable(cell))
        m_playableCells.push_back({cell, position, footprint, {}});
}

void Board::CreateBorder() {
    std::vector<Vec2i> cells;
    for (const PlayableCell& playable : m_playableCells)
        cells.push_back(playable.cell);
    // Without this, each `Load` would stack another frame on the old one.
    m_borderContainer->DestroyChildren();
    CreateBoardFrame(*m_borderContainer, std::move(cells), size(), BORDER_EDGE_WIDTH, BORDER_CENTER_WIDTH);
}

// Measured in the parent's space, because the board's own space changes with the scale that is
// computed from this area. Without both markers, the grid's own pixel size serves as the area. The
// margin comes off every side: 1000 x 800 between the markers leaves 880 x 680.
Rect Board::boundingArea() const {
    if (!m_boundingAreaTopLeft || !m_boundingAreaBottomRight)
        return Rect::FromCenter({0, 0}, HexGrid::GetGridPixelDimensions(size()));
    const SceneObject& parent = *object().parent();
    const Vec2 topLeft = parent.ToLocal(m_boundingAreaTopLeft->worldPosition());
    const Vec2 bottomRight = parent.ToLocal(m_boundingAreaBottomRight->worldPosition());
    return Rect{topLeft, topLeft}.Including(bottomRight).Expanded(-SCALE_MARGIN);
}

// Shifts the content so that the middle of its box lies on the board's origin, then scales by the
// tighter of the two ratios. An area of 880 x 680 and a box of 1100 x 680 give min(0.8, 1) = 0.8,
// so both dimensions fit. An empty box or area falls back to 1, which avoids a division by zero.
void Board::CenterAndResize() {
    m_fittedArea = boundingArea();
    const Rect box = HexGrid::GetBounds(m_properties.GetCells(), size()).Including({0, 0});
    m_offset->SetLocalPosition(-box.center());
    if (box.empty() || m_fittedArea.empty())
        object().SetScale(1);
    else
        object().SetScale(std::min(m_fittedArea.width() / box.width(), m_fittedArea.height() / box.height()));
}

Vec2 Board::GetCellPosition(Vec2i cell) const {
    return m_offset->ToWorld(HexGrid::GetCenteredPixelPosition(cell, size()));
}

// Expects a position in the same space as `PlayableCell::position`. An occupied cell never
// matches, and the first match in column order wins. The pointer holds until the next `Load`.
Board::PlayableCell* Board::FindFreeCell(Vec2 position) {
    const auto found = std::ranges::find_if(m_playableCells, [&](const PlayableCell& playable) {
        return glm::distance(playable.position, position) < CELL_SNAP_THRESHOLD && !playable.piece;
    });
    return found == m_playableCells.end() ? nullptr : &*found;
}

// All or nothing: the footprint moves only when every tile of the piece has a free cell under it.
// Otherwise the last one stays, so that it does not flicker between cells, until the piece is more
// than 218 from the first footprint cell: at 200 it remains, at 220 it goes.
void Board::UpdateFootprint(const Piece& piece) {
    const auto cellUnder = [&](const Ref<Tile>& tile) { return FindFreeCell(piece.position() + tile->position()); };
    if (std::ranges::all_of(piece.tiles(), cellUnder)) {
        ClearFootprint();
        for (const auto& tile : piece.tiles())
            m_footprintCells.emplace_back(cellUnder(tile))->footprintTile->SetAlpha(1);
    } else if (!m_footprintCells.empty() &&
               glm::distance(piece.position(), m_footprintCells.front()->position) > PIECE_SNAP_THRESHOLD) {
        ClearFootprint();
    }
}

void Board::ClearFootprint() {
    for (const PlayableCell* playable : m_footprintCells)
        playable->footprintTile->SetAlpha(0);
    m_footprintCells.clear();
}

// Relies on the last drag update and compares only the number of tiles, so it is meant for the
// piece being dragged. A piece without tiles never fits.
bool Board::CanPlace(const Piece& piece) const {
    return !m_footprintCells.empty() && m_footprintCells.size() == piece.tiles().size();
}

bool Board::Place(Piece& piece) {
    const bool fits = CanPlace(piece);
    if (fits) {
        for (PlayableCell* playable : m_footprintCells)
            playable->piece = piece;
        // The first footprint cell belongs to the piece's first tile, so that tile must sit at the
        // piece's own origin for the others to line up. This has to happen before the footprint is
        // cleared.
        Attach(piece, m_footprintCells.front()->cell);
    }
    ClearFootprint();
    return fits;
}

// Takes the cells from the level's data, where a cell's code is the index of its piece, and
// ignores the footprint. A piece already recorded in those cells is overwritten in the record, so
// callers should take it off first.
bool Board::PlaceInCorrectPosition(Piece& piece) {
    if (piece.fake())
        return false;
    for (PlayableCell& playable : m_playableCells) {
        if (GetCorrectPieceIndex(playable.cell) == piece.index())
            playable.piece = piece;
    }
    Attach(piece, piece.properties().board);
    return true;
}

void Board::Attach(Piece& piece, Vec2i cell) {
    // The parent changes first, because the scale and position that follow are relative to the
    // container.
    piece.object().SetParent(*m_piecesContainer, SceneObject::Keep::LOCAL_PLACEMENT);
    piece.object().SetScale(1);
    piece.SetPosition(HexGrid::GetCenteredPixelPosition(cell, size()));
    piece.SetBoardPosition(cell);
}

// Only frees the cells; the piece's object keeps its parent, and moving it elsewhere is up to the
// caller.
void Board::Remove(const Piece& piece) {
    ClearFootprint();
    for (PlayableCell& playable : m_playableCells) {
        if (playable.piece == &piece)
            playable.piece = nullptr;
    }
}

// Asks whether each playable cell is covered, not whether the right piece covers it. A board
// without playable cells counts as full.
bool Board::IsFull() const {
    return std::ranges::all_of(m_playableCells, [](const PlayableCell& playable) { return playable.piece.get(); });
}

// Only the resting states set the alpha here; the moving ones leave it to `Update`, which always
// fades from 0 or 1, whatever the alpha was.
void Board::SetState(State state) {
    m_state.Enter(state);
    if (state == State::HIDDEN)
        m_canvasGroup->SetAlpha(0);
    else if (state == State::SHOWING)
        m_canvasGroup->SetAlpha(1);
}

void Board::Update(const FrameTime& time) {
    m_state.Advance(time.unscaledDelta);
    // `CenterAndResize` stores the area that it fitted, so a change of the area causes one refit
    // and not one per frame.
    if (m_centerAndResize && boundingArea() != m_fittedArea)
        CenterAndResize();

    if (m_state == State::ENTERING) {
        m_canvasGroup->SetAlpha(Easing::Apply(0.0f, 1.0f, m_state.timer(), ENTERING_DURATION, EasingType::IN_CUBIC));
        // Entering the resting state also sets the exact final alpha, however far the last frame
        // overshot the duration.
        if (m_state.Reached(ENTERING_DURATION))
            SetState(State::SHOWING);
    } else if (m_state == State::EXITING) {
        m_canvasGroup->SetAlpha(Easing::Apply(1.0f, 0.0f, m_state.timer(), EXITING_DURATION, EasingType::OUT_CUBIC));
        if (m_state.Reached(EXITING_DURATION))
            SetState(State::HIDDEN);
    }
}

} // namespace puzzle
