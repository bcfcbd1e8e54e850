#pragma once

#include "engine/core/TimedState.h"
#include "puzzle/mesh/PieceVisual.h"

namespace puzzle {

class Board;
class Palette;
class Piece;

/// One hint: a piece's picture in grey where it belongs, and an outline around its slot in the palette.
class HintPiece : public engine::Component {
public:
    /// `HIDDEN` is a hint that was given, but whose piece lies correctly for now.
    enum class State { INACTIVE, ANIMATING, VISIBLE, HIDDEN };

    /// `parent` must share the frame of the board's cells.
    static HintPiece& Create(engine::SceneObject& parent, Piece& piece, Board& board, Palette& palette,
                             const PieceVisual::Picture& picture);

    Piece& piece() const { return *m_piece; }
    State state() const { return m_state; }
    bool shown() const { return m_state != State::INACTIVE; }
    /// The world position at which the piece's first cell belongs.
    engine::Vec2 position() const { return m_boardVisual->object().worldPosition(); }

    void Show(bool animate) { SetState(animate ? State::ANIMATING : State::VISIBLE); }
    void Hide() { SetState(State::INACTIVE); }

    /// These change how it looks, not its state. The colour tints only the picture.
    void SetAlpha(float alpha);
    void SetVisible(bool visible);
    void SetColor(engine::Color color) { m_boardVisual->SetColor(color); }

private:
    void Init(const PieceVisual::Picture& picture);
    void OnEnabled() override;
    bool lively() const override { return m_state == State::ANIMATING; }
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);
    void FollowSlot();
    void Reappear();

    engine::TimedState<State> m_state{State::INACTIVE};
    engine::Ref<Piece> m_piece;
    engine::Ref<Board> m_board;
    engine::Ref<Palette> m_palette;
    engine::Ref<engine::SceneObject> m_boardVisualContainer;
    engine::Ref<PieceVisual> m_boardVisual;
    engine::Ref<PieceVisual> m_paletteVisual;
};

} // namespace puzzle
