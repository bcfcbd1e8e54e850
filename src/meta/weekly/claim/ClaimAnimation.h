#pragma once

#include "engine/core/NextState.h"
#include "engine/core/TimedState.h"
#include "engine/scene/Component.h"

namespace meta {

/// The timeline that each part of the week's claim follows. It waits in INITIAL, comes in through timed stages after an
/// optional delay and rests in IDLE, then leaves the same way for DONE. `State` lists the states in the order they
/// run, and a stage gives way to the next state once its time is up.
template <typename State>
class ClaimAnimation : public engine::Component {
public:
    /// Does nothing: the claim is always played in full.
    void Skip() {}
    bool animating() const { return !m_state.IsAnyOf(State::INITIAL, State::IDLE, State::DONE); }

protected:
    /// Enters `delayState` for `delay` seconds, or at once the stage that follows it.
    void StartAfter(State delayState, float delay) {
        m_delayDuration = delay;
        Enter(delay > 0 ? delayState : engine::NextState(delayState));
    }
    void Enter(State state) {
        m_state.Enter(state);
        OnEntered(state);
        Pose();
    }
    float delayDuration() const { return m_delayDuration; }

    /// The look a state starts with.
    virtual void OnEntered(State state) = 0;
    /// The look of the present moment of a stage.
    virtual void Pose() = 0;
    /// Of the present stage; the delay states last `delayDuration`.
    virtual float duration() const = 0;

    engine::TimedState<State> m_state{State::INITIAL};

private:
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) final {
        if (!animating())
            return;
        m_state.Advance(time.delta);
        Pose();
        if (m_state.Reached(duration()))
            Enter(engine::NextState(m_state.get()));
    }

    float m_delayDuration = 0;
};

} // namespace meta
