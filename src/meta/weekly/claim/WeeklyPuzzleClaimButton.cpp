/*
 * Gives the claim button its look in each state of the ClaimAnimation timeline. On entering a
 * state, OnEntered sets a complete resting look and Pose follows at once, overwriting alpha and
 * scale in the two moving stages; from then on Pose runs on each of their frames.
 */
#include "meta/weekly/claim/WeeklyPuzzleClaimButton.h"

#include "foundation/utils/Easing.h"

namespace meta {

using namespace engine;
using namespace foundation;

namespace {

constexpr float APPEARING_DURATION = 0.4f;
constexpr float DISAPPEARING_DURATION = 0.2f;
constexpr float SHINE_EFFECT_DURATION = 0.25f;
constexpr float HIDDEN_SCALE = 0.01f;

} // namespace

void WeeklyPuzzleClaimButton::Init() {
    Bind(m_container);
    Bind(m_shineEffect, "Face");
    // Comes after the bindings, because entering a state already uses the container.
    Enter(State::INITIAL);
}

void WeeklyPuzzleClaimButton::OnEntered(State state) {
    m_container->SetAlpha(m_state.IsAnyOf(State::IDLE, State::DISAPPEARING_DELAY, State::DISAPPEARING) ? 1 : 0);
    // Touches count only at rest, so the button cannot be tapped while it grows or once it has
    // begun to leave.
    m_container->SetBlocksTouches(state == State::IDLE);
    object().SetScale(1);
    if (state == State::APPEARING)
        m_shineEffect->Play(APPEARING_DURATION, SHINE_EFFECT_DURATION);
}

float WeeklyPuzzleClaimButton::duration() const {
    if (m_state == State::APPEARING)
        return APPEARING_DURATION;
    return m_state == State::DISAPPEARING ? DISAPPEARING_DURATION : delayDuration();
}

void WeeklyPuzzleClaimButton::Pose() {
    // Called only in the two moving stages, so the duration it eases over is a fixed one and not
    // the delay, which may be 0.
    const auto ease = [this](float from, float to, EasingType type) {
        return Easing::Apply(from, to, m_state.timer(), duration(), type);
    };
    if (m_state == State::APPEARING) {
        m_container->SetAlpha(ease(0, 1, EasingType::OUT_CUBIC));
        object().SetScale(ease(HIDDEN_SCALE, 1, EasingType::OUT_BACK));
    } else if (m_state == State::DISAPPEARING) {
        m_container->SetAlpha(ease(1, 0, EasingType::OUT_CUBIC));
        object().SetScale(ease(1, HIDDEN_SCALE, EasingType::IN_QUADRATIC));
    }
}

} // namespace meta
