/*
 * Steps a punch through its delay, growth and shrinking on the seconds fed to `Advance`, while
 * `Scale` derives the current factor from the phase and its timer without changing either.
 */
#include "ui/animations/Punch.h"

#include "foundation/utils/Easing.h"

namespace ui {

using namespace foundation;

namespace {

constexpr float GROWING_DURATION = 0.1f;
constexpr float SHRINKING_DURATION = 0.45f;

} // namespace

void Punch::Start(float delay) {
    m_delay = delay;
    m_state.Enter(delay > 0 ? State::DELAY : State::GROWING);
}

void Punch::Advance(float seconds) {
    m_state.Advance(seconds);
    // At most one phase ends per call, so even a long frame cannot skip the growth.
    if (m_state == State::DELAY && m_state.Reached(m_delay))
        m_state.Enter(State::GROWING);
    else if (m_state == State::GROWING && m_state.Reached(GROWING_DURATION))
        m_state.Enter(State::SHRINKING);
    else if (m_state == State::SHRINKING && m_state.Reached(SHRINKING_DURATION))
        m_state.Enter(State::IDLE);
}

float Punch::Scale(float peak) const {
    if (m_state == State::GROWING)
        return Easing::Apply(1.0f, peak, m_state.timer(), GROWING_DURATION, EasingType::OUT_CUBIC);
    if (m_state == State::SHRINKING)
        return Easing::Apply(peak, 1.0f, m_state.timer(), SHRINKING_DURATION, EasingType::IN_CUBIC);
    // Idle and waiting punches both leave the scale plain.
    return 1;
}

} // namespace ui
