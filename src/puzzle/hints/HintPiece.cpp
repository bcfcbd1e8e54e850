/*
 * Shows one hint as two visuals: the piece's picture in a container over the board, and an outline
 * that tracks the piece's palette slot. `Create` hands over the references before `Init` builds
 * the visuals from them. `SetState` then resets scale and opacity for each state, and `Update`
 * runs the zoom and the pulse. Piece and level events move a given hint between `VISIBLE` and
 * `HIDDEN`.
 */
#include "puzzle/hints/HintPiece.h"

#include "engine/templates/Instantiate.h"
#include "foundation/utils/Easing.h"
#include "puzzle/board/Board.h"
#include "puzzle/level/Level.h"
#include "puzzle/pieces/Palette.h"
#include "puzzle/pieces/Piece.h"
#include "ui/tweens/Pulse.h"

namespace puzzle {

using namespace engine;
using namespace foundation;

namespace {

constexpr std::string_view PREFAB_PATH = "Prefabs/Game/HintPiece";
constexpr float ANIMATION_DURATION = 0.25f;
constexpr float ANIMATION_SCALE_MAX = 4;
constexpr float OPACITY_PULSE_CYCLE_DURATION = 2;
constexpr float OPACITY_MIN = 0.5f;
constexpr float OPACITY_MAX = 1;
constexpr Color32 BORDER_COLOR{255, 188, 27, 255};
constexpr BorderStyle BOARD_BORDER{PieceVisual::Border::SOLID, 15, BORDER_COLOR};
// The division cancels the factor `Palette::SCALE` that `FollowSlot` puts on this visual, so the
// outline's width does not depend on it.
constexpr BorderStyle PALETTE_BORDER{PieceVisual::Border::SOLID, -BOARD_BORDER.width / Palette::SCALE, BORDER_COLOR};

} // namespace

HintPiece& HintPiece::Create(SceneObject& parent, Piece& piece, Board& board, Palette& palette,
                             const PieceVisual::Picture& picture) {
    auto& hint = Instantiate<HintPiece>(PREFAB_PATH, parent);
    hint.object().SetName(fmt::format("HintPiece {}", piece.index()));
    hint.m_piece = piece;
    hint.m_board = board;
    hint.m_palette = palette;
    hint.Init(picture);
    return hint;
}

void HintPiece::Init(const PieceVisual::Picture& picture) {
    const PieceProperties& properties = m_piece->properties();
    // With the board's middle in the box, the hint zooms in from there.
    const Rect box = HexGrid::GetBounds(properties.GetCellsAt(properties.board), m_board->size()).Including({0, 0});
    Bind(m_boardVisualContainer, "Container");
    m_boardVisualContainer->SetLocalPosition(box.center());
    m_boardVisual = PieceVisual::Create(*m_boardVisualContainer, properties, BOARD_BORDER, picture);
    // The container scales about the box's centre, so the picture's offset is taken from there.
    // With the centre at x = 150 and the cell at x = 200 the offset is 50: scale 1 puts the cell
    // at 200, scale 4 at 350.
    m_boardVisual->object().SetLocalPosition(HexGrid::GetCenteredPixelPosition(properties.board, m_board->size()) -
                                             box.center());
    m_paletteVisual = PieceVisual::Create(object(), properties, PALETTE_BORDER);
    SetState(State::INACTIVE);
}

void HintPiece::OnEnabled() {
    ListenWhileEnabled(Piece::events().OnPlaced, [this](const Piece& piece) {
        if (m_piece == &piece && shown() && piece.isInCorrectPose())
            SetState(State::HIDDEN);
    });
    ListenWhileEnabled(Piece::events().OnRemoved, [this](const Piece& piece) {
        if (m_piece == &piece)
            Reappear();
    });
    ListenWhileEnabled(Level::events().OnReset, [this](const Level&) { Reappear(); });
}

// Acts on `HIDDEN` alone, so a level reset brings back hints already given without revealing the
// others.
void HintPiece::Reappear() {
    if (m_state == State::HIDDEN)
        SetState(State::VISIBLE);
}

// Clears what a cut-off zoom left behind. `ANIMATING` starts at opacity 0, which hides the scale
// of 1 until `Update` sets the first zoomed one.
void HintPiece::SetState(State state) {
    m_state.Enter(state);
    m_boardVisualContainer->SetScale(1);
    SetAlpha(state == State::VISIBLE ? OPACITY_MAX : 0);
    FollowSlot();
}

void HintPiece::Update(const FrameTime& time) {
    if (!m_state.IsAnyOf(State::ANIMATING, State::VISIBLE))
        return;
    m_state.Advance(time.delta);
    FollowSlot();
    if (m_state == State::VISIBLE) {
        SetAlpha(ui::Pulse::Apply(OPACITY_MAX, OPACITY_MIN, m_state.timer(), OPACITY_PULSE_CYCLE_DURATION,
                                  ui::PulseType::SINE, ui::PulseMode::LOOP));
    } else if (m_state.Reached(ANIMATION_DURATION)) {
        SetState(State::VISIBLE);
    } else {
        // Halfway, at 0.125 s, the cubic ease gives 1 - 0.5 * 0.5 * 0.5 = 0.875: the scale is 4 -
        // 3 * 0.875 = 1.375 and the opacity 0.875.
        const float share = Easing::Apply(0.0f, 1.0f, m_state.timer(), ANIMATION_DURATION, EasingType::OUT_CUBIC);
        m_boardVisualContainer->SetScale(Lerp(ANIMATION_SCALE_MAX, 1.0f, share));
        SetAlpha(share);
    }
}

void HintPiece::SetAlpha(float alpha) {
    m_boardVisual->SetAlpha(alpha);
    m_paletteVisual->SetAlpha(alpha);
}

void HintPiece::SetVisible(bool visible) {
    m_boardVisual->object().SetActive(visible);
    m_paletteVisual->object().SetActive(visible);
}

void HintPiece::FollowSlot() {
    // The outline hangs in the board's frame, so the board's scale is divided out: a palette scale
    // of 0.5 on a board scaled by 0.8 gives 0.625, and 0.625 * 0.8 is 0.5 again.
    m_paletteVisual->object().SetScale(Palette::SCALE / m_board->scale());
    m_paletteVisual->object().SetWorldPosition(m_palette->GetPosition(*m_piece));
}

} // namespace puzzle
