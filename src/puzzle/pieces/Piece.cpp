/*
 * Moves a piece between palette, pointer and board with a timed state machine. Presses reach it
 * through its invisible tiles, whose callbacks check the state and then ask the board or palette
 * to take or release the piece. `SetState` does the work of entering a state, and `Update` drives
 * the states that end by themselves: the flight home and the two victory steps. Other objects
 * follow along through the shared events.
 */
#include "puzzle/pieces/Piece.h"

#include "engine/Runtime.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "engine/templates/Instantiate.h"
#include "foundation/audio/SoundEffectManager.h"
#include "foundation/utils/Easing.h"
#include "puzzle/board/Board.h"
#include "puzzle/board/Tile.h"
#include "puzzle/pieces/Palette.h"

#include <limits>

namespace puzzle {

using namespace engine;
using namespace foundation;

namespace {

constexpr float MOVING_TO_PALETTE_DURATION = 0.1f;
constexpr float VICTORY_ANIMATION_DURATION = 0.25f;
constexpr float HOTSPOT_SCALE = 1.8f;
constexpr float BORDER_WIDTH = 10;
/// How far a dragged piece's lowest cell floats above the pointer, so that a finger does not hide it.
constexpr float LIFT_INCHES = 188.79353f / 420;

} // namespace

Piece& Piece::Create(int index, SceneObject& parent, const PieceProperties& properties,
                     const PieceVisual::Picture& picture, const Places& places, bool solved) {
    auto& piece = Instantiate<Piece>(PREFAB_PATH, parent);
    piece.object().SetName(fmt::format("Piece {}", index));
    piece.m_index = index;
    piece.m_properties = properties;
    piece.m_places = places;
    // Index, record and places must be set by now: `Init` builds the tiles from the record and has
    // the palette look up the slot by index.
    piece.Init(picture, solved);
    return piece;
}

void Piece::Init(const PieceVisual::Picture& picture, bool solved) {
    m_hotspotTiles = CreateTiles(" (hotspot)", HOTSPOT_SCALE);
    m_tiles = CreateTiles("", 1);
    m_visual = PieceVisual::Create(object(), m_properties, {PieceVisual::Border::BEVELED, BORDER_WIDTH}, picture);
    // Solved pieces start in the palette too, and stay there if the board does not take them. The
    // hotspots must exist by now, since entering this state switches them on.
    SetState(State::PALETTE);
    if (!solved)
        Rotate(m_properties.rotation);
    else if (m_places.board->PlaceInCorrectPosition(*this))
        SetState(State::SOLVED);
}

std::vector<Ref<Tile>> Piece::CreateTiles(std::string_view nameSuffix, float scale) {
    const Tile::Callbacks callbacks{.pointerDown = [this](Tile&) { OnPointerDown(); },
                                    .pointerUp = [this](Tile&) { OnPointerUp(); },
                                    .drag = [this](Tile&) { OnDrag(); }};
    std::vector<Ref<Tile>> tiles;
    for (const Vec2i& offset : m_properties.tileOffsets) {
        Tile& tile = Tile::Create(object(), Tile::Type::PLAYABLE, callbacks);
        tile.object().SetName(fmt::format("{} - {}, {}{}", object().name(), offset.x, offset.y, nameSuffix));
        tile.object().SetScale(scale);
        tile.SetPosition(HexGrid::GetPixelPosition(offset, HexGrid::IsOdd(m_properties.palette.x)));
        // The tiles only catch the pointer; the picture is drawn by the visual.
        tile.SetAlpha(0);
        tiles.emplace_back(tile);
    }
    return tiles;
}

bool Piece::isInCorrectPose() const {
    if (fake())
        return !onBoard();
    // `onBoard()` leaves out the two victory states. The position alone proves nothing, as lifting
    // a piece does not clear it here.
    const bool placed = onBoard() || animating();
    return placed && m_boardPosition == m_properties.board && m_rotation == 0;
}

// Turns by steps relative to the current rotation: from 1, a turn of -8 leaves a remainder of -2,
// and 1 - 2 + 6 gives 5. The cells are computed anew from the record's offsets each time, so no
// error adds up over many turns. Both tile lists must keep the order of those offsets.
void Piece::Rotate(int steps) {
    // Kept from 0 to 5, since the grid turns anticlockwise whatever the sign and the cells would part from the picture.
    m_rotation = (m_rotation + steps % HexGrid::DIRECTIONS + HexGrid::DIRECTIONS) % HexGrid::DIRECTIONS;
    const Vec2i pivot = m_properties.palette;
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        const Vec2i cell = HexGrid::Rotate(pivot + m_properties.tileOffsets[i], pivot, m_rotation);
        const Vec2 position = HexGrid::GetPixelPosition(cell) - HexGrid::GetPixelPosition(pivot);
        m_tiles[i]->SetPosition(position);
        m_hotspotTiles[i]->SetPosition(position);
    }
    m_visual->object().SetRotation(static_cast<float>(m_rotation) * HexGrid::DEGREES_PER_STEP);
    events().OnRotated.Raise(*this, m_rotation == m_properties.rotation);
}

void Piece::Reset() {
    m_interactable = true;
    if (!onBoard())
        return;
    // A solved piece has lost its border, which it needs again as a loose one.
    m_visual->SetBorderAlpha(1);
    m_places.board->Remove(*this);
    SetState(State::MOVING_TO_PALETTE);
}

void Piece::Animate(float delay) {
    m_animationDelayDuration = delay;
    SetState(State::VICTORY_ANIMATION_DELAY);
}

void Piece::SkipAnimation() {
    m_visual->SetBorderAlpha(0);
    SetState(State::SOLVED);
}

void Piece::SetState(State state) {
    m_state.Enter(state);
    switch (state) {
    case State::PALETTE:
        m_places.palette->Place(*this);
        SetHotspotsActive(true);
        break;
    case State::DRAGGING:
        PlaySound("pieceRemoved");
        Lift();
        events().OnDragged.Raise(*this);
        break;
    // At 1.8 times the size of a cell, the hotspots would reach over neighbouring pieces here.
    case State::BOARD: SetHotspotsActive(false); break;
    case State::MOVING_TO_PALETTE:
        PlaySound("pieceFlying");
        m_flightStartPosition = object().worldPosition();
        events().OnReleased.Raise(*this);
        break;
    default: break;
    }
}

void Piece::SetHotspotsActive(bool active) {
    for (const auto& tile : m_hotspotTiles)
        tile->object().SetActive(active);
}

// Takes the piece to the dragging container at board size and raises it above the pointer, leaving
// its horizontal place alone. With the pointer at y 100, a lift of 40 and the lowest cell at -30,
// the piece goes to 170 and that cell to 140. Parent and scale come first because the lift is
// converted with the resulting world scale. At least one tile is needed, or the minimum stays
// infinite.
void Piece::Lift() {
    object().SetParent(*m_places.draggingContainer);
    object().SetScale(1);
    m_wasMoved = false;
    m_pressPosition = runtime().input().pointerPosition();

    float lowestTile = std::numeric_limits<float>::infinity();
    for (const auto& tile : m_tiles)
        lowestTile = std::min(lowestTile, tile->position().y);
    const float lift = LIFT_INCHES * Canvas::DPI / object().worldScale().x;
    const Vec2 pointer = m_places.draggingContainer->ToLocal(m_pressPosition);
    object().SetLocalPosition({object().localPosition().x, pointer.y + lift - lowestTile});
    m_dragStartOffset = pointer - object().localPosition();
}

void Piece::OnPointerDown() {
    if (!m_interactable)
        return;
    if (m_state == State::SOLVED) {
        events().OnTouched.Raise(*this);
    } else if (m_state == State::BOARD) {
        // The board lets go before the state changes. Listeners hear `OnDragged` first, from
        // within `SetState`, and then `OnRemoved`.
        m_places.board->Remove(*this);
        SetState(State::DRAGGING);
        events().OnRemoved.Raise(*this);
    } else if (m_state == State::PALETTE) {
        m_places.palette->Remove(*this);
        SetState(State::DRAGGING);
    }
}

void Piece::OnDrag() {
    if (!m_interactable || m_state != State::DRAGGING)
        return;
    const Vec2 pointer = runtime().input().pointerPosition();
    // The piece follows the slightest movement, but a shaky tap is still a tap.
    m_wasMoved = m_wasMoved || glm::distance(pointer, m_pressPosition) >= runtime().input().router().dragThreshold();
    object().SetLocalPosition(m_places.draggingContainer->ToLocal(pointer) - m_dragStartOffset);
    events().OnDragged.Raise(*this);
}

void Piece::OnPointerUp() {
    if (!m_interactable || m_state != State::DRAGGING)
        return;
    // A tap never asks the board for a place, so tapping a placed piece sends it back to the
    // palette.
    if (m_wasMoved && m_places.board->Place(*this)) {
        PlaySound("piecePlaced");
        SetState(State::BOARD);
        events().OnPlaced.Raise(*this);
    } else {
        SetState(State::MOVING_TO_PALETTE);
    }
}

void Piece::Update(const FrameTime& time) {
    m_state.Advance(time.delta);
    switch (m_state) {
    case State::MOVING_TO_PALETTE: UpdateFlight(); break;
    case State::VICTORY_ANIMATION_DELAY:
        if (m_state.Reached(m_animationDelayDuration))
            SetState(State::VICTORY_ANIMATION);
        break;
    case State::VICTORY_ANIMATION:
        m_visual->SetBorderAlpha(
            Easing::Apply(1.0f, 0.0f, m_state.timer(), VICTORY_ANIMATION_DURATION, EasingType::OUT_QUADRATIC));
        if (m_state.Reached(VICTORY_ANIMATION_DURATION))
            SetState(State::SOLVED);
        break;
    default: break;
    }
}

void Piece::UpdateFlight() {
    const float share = Easing::Apply(0.0f, 1.0f, m_state.timer(), MOVING_TO_PALETTE_DURATION, EasingType::OUT_CUBIC);
    // The target is read anew in each update, so the piece still meets its slot if the palette is
    // sliding.
    object().SetWorldPosition(Lerp(m_flightStartPosition, m_places.palette->GetPosition(*this), share));
    // The piece is not yet in the palette's container, so the board's scale is divided out: at a
    // board scale of 0.8 it shrinks to 0.75, which looks like 0.6. `Place` then sets 1 inside the
    // palette's own scale without a visible jump.
    object().SetScale(Lerp(1.0f, Palette::SCALE / m_places.board->scale(), share));
    if (m_state.Reached(MOVING_TO_PALETTE_DURATION))
        SetState(State::PALETTE);
}

} // namespace puzzle
