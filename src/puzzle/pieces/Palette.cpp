/*
 * Builds one slot for each piece record and slides the tray between its hidden and its showing
 * position. `Load` must come before a piece is placed, because a slot is found by the piece's
 * index. The slide moves this object while centring moves a child, so neither disturbs the other.
 * Slots and pieces lie in two containers of equal scale, which lets a piece take over the local
 * position of its slot.
 */
#include "puzzle/pieces/Palette.h"

#include "foundation/utils/Easing.h"
#include "puzzle/pieces/PaletteSlot.h"
#include "puzzle/pieces/Piece.h"

namespace puzzle {

using namespace engine;
using namespace foundation;

namespace {

constexpr float SLIDE_DURATION = 0.55f;
constexpr Vec2 ANIMATION_START_POSITION{0, -780};
constexpr Vec2 ANIMATION_END_POSITION{0, 225};

Vec2 GetCenter(std::span<const PieceProperties> pieces) {
    Rect box;
    for (const PieceProperties& piece : pieces) {
        for (const Vec2i& offset : piece.tileOffsets)
            box = box.Union(HexGrid::GetBounds(piece.palette + offset, PALETTE_SIZE));
    }
    return box.center();
}

} // namespace

void Palette::Init() {
    Bind(m_offset, "Offset");
    Bind(m_slotsContainer, "Slots");
    Bind(m_piecesContainer, "Pieces");
    m_slotsContainer->SetScale(SCALE);
    m_piecesContainer->SetScale(SCALE);
}

void Palette::Load(std::span<const PieceProperties> pieces, bool hidden, bool center) {
    m_slotsContainer->DestroyChildren();
    m_slots.clear();
    // The running count becomes the slot's index, so the order of the records must match the
    // indices of the pieces.
    for (const PieceProperties& piece : pieces)
        m_slots.emplace_back(
            PaletteSlot::Create(static_cast<int>(m_slots.size()), *m_slotsContainer, piece, PALETTE_SIZE));
    // The centre is measured in unscaled units, but the slots are drawn scaled: with a scale of
    // 0.6, a centre of (100, 50) gives an offset of (-60, -30).
    m_offset->SetAnchoredPosition(center ? -SCALE * GetCenter(pieces) : Vec2(0));
    SetState(hidden ? State::HIDDEN : State::SHOWING);
}

SceneObject& Palette::GetSlot(const Piece& piece) const {
    return m_slots.at(static_cast<std::size_t>(piece.index()))->object();
}

void Palette::Place(Piece& piece) {
    piece.object().SetParent(*m_piecesContainer, SceneObject::Keep::LOCAL_PLACEMENT);
    piece.object().SetScale(1);
    piece.object().SetLocalPosition(GetSlot(piece).localPosition());
}

Vec2 Palette::GetPosition(const Piece& piece) const {
    return GetSlot(piece).worldPosition();
}

void Palette::SkipAnimation() {
    SetState(m_state == State::ENTERING ? State::SHOWING : State::HIDDEN);
}

void Palette::SetState(State state) {
    m_state.Enter(state);
    if (state == State::SHOWING)
        object().SetAnchoredPosition(ANIMATION_END_POSITION);
    else if (state == State::HIDDEN)
        object().SetAnchoredPosition(ANIMATION_START_POSITION);
}

void Palette::Update(const FrameTime& time) {
    m_state.Advance(time.unscaledDelta);
    if (m_state == State::ENTERING)
        Slide(ANIMATION_START_POSITION, ANIMATION_END_POSITION, State::SHOWING);
    else if (m_state == State::EXITING)
        Slide(ANIMATION_END_POSITION, ANIMATION_START_POSITION, State::HIDDEN);
}

// Starts at `from` wherever the tray stands now, and entering `next` puts it exactly on its
// resting position.
void Palette::Slide(Vec2 from, Vec2 to, State next) {
    object().SetAnchoredPosition(Easing::Apply(from, to, m_state.timer(), SLIDE_DURATION, EasingType::OUT_CUBIC));
    if (m_state.Reached(SLIDE_DURATION))
        SetState(next);
}

} // namespace puzzle
