#pragma once

#include "engine/text/Text.h"
#include "puzzle/tutorials/Tutorial.h"

namespace puzzle {

class Piece;

/// Shows how to drag the level's first two pieces onto the board, and steps back when the player goes astray.
class DraggingTutorial : public Tutorial {
public:
    enum class State {
        INITIAL,
        HAND_DRAGGING_ANIMATION_0,
        USER_DRAGGING_0,
        HAND_DRAGGING_ANIMATION_1,
        USER_DRAGGING_1,
        DONE
    };

    void Init(Level& level) override;
    State state() const { return m_state; }

protected:
    void OnEnabled() override;
    void SetState(State state);

private:
    void Update(const engine::FrameTime& time) override;
    void OnPieceDragged();
    void OnPiecePlaced(const Piece& piece);
    void OnPieceReleased();
    void OnPieceRemoved();

    State m_state = State::INITIAL;
    engine::Ref<Level> m_level;
    engine::Ref<ui::TweenPosition> m_handAnimation;
};

/// The very first lesson, which starts over when the level is reset. Its label stays transparent: the hand alone
/// teaches, and a line of text would lie on its way.
class TutorialBasicGameplay : public DraggingTutorial {
public:
    void Init(Level& level) override;

private:
    void OnEnabled() override;

    engine::Ref<engine::Text> m_text;
};

/// The lesson for the first level with a piece that belongs nowhere.
class TutorialFakePieces : public DraggingTutorial {};

} // namespace puzzle
