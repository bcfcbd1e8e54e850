#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RawImage.h"
#include "engine/core/TimedState.h"
#include "meta/weekly/WeeklyPuzzleBoardVisual.h"
#include "ui/animations/ShineEffect.h"

namespace meta {

/// Shrinks the finished board into a framed photo and flies it away. The board and the frame, "Polaroid", lie inside
/// its object.
class WeeklyPuzzleBoardCompleteAnimation : public engine::Component {
public:
    enum class State {
        INITIAL,
        INITIAL_DELAY,
        SHRINKING,
        FRAME_APPEARING,
        FRAME_APPEARING_DELAY,
        FLYING,
        DISAPPEARING,
        DONE
    };

    void Init(WeeklyPuzzleBoardVisual& board, engine::SceneObject& target);
    /// Brings the board back.
    void Reset() { SetState(State::INITIAL); }
    void Play();
    /// True from the moment the photo arrives.
    bool done() const { return m_state.IsAnyOf(State::DISAPPEARING, State::DONE); }

private:
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);
    void Pose();

    engine::TimedState<State> m_state{State::INITIAL};
    engine::Ref<WeeklyPuzzleBoardVisual> m_board;
    engine::Ref<engine::SceneObject> m_target;
    engine::Ref<ui::ShineEffect> m_shineEffect;
    engine::Ref<engine::CanvasGroup> m_polaroidContainer;
    engine::Ref<engine::RawImage> m_polaroidImage;
    engine::Placement m_home;
    engine::Vec2 m_flightStartPosition;
};

} // namespace meta
