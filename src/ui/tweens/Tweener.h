#pragma once

#include "engine/core/TimedState.h"
#include "engine/scene/Component.h"
#include "foundation/utils/Easing.h"

namespace ui {

/// The base of the tweens, each of which drives one property of its object along an easing curve.
/// Template keys: "mode" ("once", "loop" or "pingPong"), "easing" (such as "linear", "out-back" or "in-out-sine"),
/// "duration", "initialDelay", "repeatDelay", "initialValue" (the position on the curve before the tween moves),
/// "playOnAwake" (on: it starts whenever it is enabled), "ignoreTimescale" (on).
class Tweener : public engine::Component {
public:
    enum class Mode { ONCE, PING_PONG, LOOP };
    enum class State { INITIAL, INITIAL_DELAY, ANIMATING, REPEAT_DELAY, DONE };

    struct Settings {
        Mode mode = Mode::ONCE;
        foundation::EasingType easingType = foundation::EasingType::OUT_QUADRATIC;
        bool ignoreTimescale = true;
        float initialDelay = 0;
        float repeatDelay = 0;
        float duration = 1;
        bool playOnAwake = true;
        float initialValue = 0;
    };

    /// May be changed between runs.
    Settings& settings() { return m_settings; }

    /// Starts from the beginning, also when it is playing.
    void Play() { SetState(m_settings.initialDelay > 0 ? State::INITIAL_DELAY : State::ANIMATING); }
    /// The property keeps its value.
    void Stop() { SetState(State::DONE); }
    /// Stops, and poses the tween at its initial value.
    void Reset() { SetState(State::INITIAL); }
    /// False during the pause between two runs.
    bool playing() const { return m_state.IsAnyOf(State::INITIAL_DELAY, State::ANIMATING); }

    /// Poses the tween at a position on its curve, from 0 to 1.
    virtual void Animate(float t) = 0;

protected:
    virtual void CacheOriginalValue() = 0;
    virtual void RestoreOriginalValue() = 0;

    void Configure(engine::Properties& properties) override;
    /// The eased share of the way at a position on the curve.
    float Ease(float t) const;

private:
    void OnCreated() override { CacheOriginalValue(); }
    void OnEnabled() override;
    bool lively() const override { return m_settings.mode == Mode::ONCE; }
    void Update(const engine::FrameTime& time) override;
    void Run();
    void SetState(State state);

    Settings m_settings;
    engine::TimedState<State> m_state{State::INITIAL};
};

} // namespace ui
