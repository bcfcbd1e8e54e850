#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/TimedState.h"
#include "ui/animations/ShineEffect.h"

namespace meta {

/// Pops the claim button in with a shine, and shrinks it away.
class WeeklyPuzzleClaimButton : public engine::Component {
public:
    enum class State { INITIAL, APPEARING_DELAY, APPEARING, IDLE, DISAPPEARING_DELAY, DISAPPEARING, DONE };

    void Init();
    void AnimateAppearance(float delay);
    void AnimateDisappearance(float delay);
    /// Does nothing: the claim is always played in full.
    void Skip() {}
    bool animating() const { return !m_state.IsAnyOf(State::INITIAL, State::IDLE, State::DONE); }

private:
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);
    float duration() const;
    void Pose();

    engine::TimedState<State> m_state{State::INITIAL};
    float m_delayDuration = 0;
    engine::Ref<engine::CanvasGroup> m_container;
    engine::Ref<ui::ShineEffect> m_shineEffect;
};

} // namespace meta
