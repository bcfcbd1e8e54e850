/*
 * Runs a tween as a state machine over one timer. `Play` enters the initial delay or the
 * animation, `Update` advances the timer and leaves a delay that is over, and `Run` turns the
 * timer into a curve position for `Animate`. A run that ends leads to `DONE` or, when repeating,
 * to `REPEAT_DELAY`.
 */
#include "ui/tweens/Tweener.h"

#include "engine/templates/Properties.h"
#include "ui/tweens/Pulse.h"

namespace ui {

using namespace engine;
using namespace foundation;

void Tweener::Configure(Properties& properties) {
    properties.Read("mode", m_settings.mode,
                    {{"once", Mode::ONCE}, {"pingPong", Mode::PING_PONG}, {"loop", Mode::LOOP}});
    Easing::Read(properties, "easing", m_settings.easingType);
    properties.Read("ignoreTimescale", m_settings.ignoreTimescale);
    properties.Read("initialDelay", m_settings.initialDelay);
    properties.Read("repeatDelay", m_settings.repeatDelay);
    properties.Read("duration", m_settings.duration);
    properties.Read("playOnAwake", m_settings.playOnAwake);
    properties.Read("initialValue", m_settings.initialValue);
}

float Tweener::Ease(float t) const {
    return Easing::Apply(0.0f, 1.0f, t, 1, m_settings.easingType);
}

void Tweener::OnEnabled() {
    if (m_settings.playOnAwake)
        Play();
}

void Tweener::Update(const FrameTime& time) {
    m_state.Advance(m_settings.ignoreTimescale ? time.unscaledDelta : time.delta);
    if (m_state == State::ANIMATING)
        Run();
    else if ((m_state == State::INITIAL_DELAY && m_state.Reached(m_settings.initialDelay)) ||
             (m_state == State::REPEAT_DELAY && m_state.Reached(m_settings.repeatDelay)))
        SetState(State::ANIMATING);
}

void Tweener::Run() {
    const bool once = m_settings.mode == Mode::ONCE;
    const bool swings = m_settings.mode == Mode::PING_PONG;
    // A repeating tween without a pause never ends its run, but wraps through `Pulse::Phase` on
    // the same timer. A duration of zero or less counts as ending, to keep it from the division
    // below.
    const bool runEnds = once || m_settings.repeatDelay > 0 || m_settings.duration <= 0;
    // There and back takes twice the duration: with 0.5 seconds, a ping-pong run ends after 1
    // second, at position 0.
    if (runEnds && m_state.Reached(m_settings.duration * (swings ? 2 : 1))) {
        Animate(swings ? 0 : 1);
        SetState(once ? State::DONE : State::REPEAT_DELAY);
    } else {
        Animate(Pulse::Phase(m_state.timer() / m_settings.duration, swings ? PulseMode::PING_PONG : PulseMode::LOOP));
    }
}

// `REPEAT_DELAY` and `DONE` set no pose, so the property holds its last value.
void Tweener::SetState(State state) {
    m_state.Enter(state);
    if (state == State::ANIMATING)
        Animate(0);
    else if (m_state.IsAnyOf(State::INITIAL, State::INITIAL_DELAY))
        Animate(m_settings.initialValue);
}

} // namespace ui
