#pragma once

#include "puzzle/tutorials/Tutorial.h"

namespace puzzle {

/// Shows how to turn the level's first piece with a tap, and then how to drag it onto the board.
class TutorialRotations : public Tutorial {
public:
    enum class State {
        INITIAL,
        HAND_TAPPING_ANIMATION,
        USER_DRAGGING_INCORRECT,
        HAND_DRAGGING_ANIMATION,
        USER_DRAGGING_CORRECT,
        DONE
    };

    void Init(Level& level) override;
    State state() const { return m_state; }

private:
    void OnEnabled() override;
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);
    void OnPieceRotated(bool isCorrect);
    void OnPieceDragged();
    void OnPieceReleased();

    State m_state = State::INITIAL;
    engine::Ref<Level> m_level;
    engine::Ref<engine::SceneObject> m_handTappingContainer;
    engine::Ref<ui::TweenPosition> m_handDraggingAnimation;
};

} // namespace puzzle
