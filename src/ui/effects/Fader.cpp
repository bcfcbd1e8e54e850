/*
 * Fades an overlay through the alpha of its canvas group: `FadeIn` takes it from 1 to 0 and hides
 * the object, `FadeOut` takes it from 0 to 1 and leaves it showing. `Fade` stores the duration and
 * callback, `Update` moves the alpha, and `Finish` settles the state before calling back.
 */
#include "ui/effects/Fader.h"

#include "foundation/utils/Easing.h"

namespace ui {

using namespace engine;
using namespace foundation;

namespace {

constexpr Color DEFAULT_COLOR = BLACK;
/// The frame that builds a screen is long, and must not swallow the fade.
constexpr float MAX_STEP = 1.0f / 30;

} // namespace

void Fader::OnCreated() {
    Bind(m_group);
    m_overlay = object().GetComponentInChildren<Image>();
    SetColor(DEFAULT_COLOR);
    ReplaceInstance();
    Hide();
}

void Fader::FadeIn(float duration, AnimationOverCallback callback) {
    Fade(State::FADING_IN, duration, std::move(callback));
}

void Fader::FadeOut(float duration, AnimationOverCallback callback) {
    Fade(State::FADING_OUT, duration, std::move(callback));
}

void Fader::Fade(State direction, float duration, AnimationOverCallback callback) {
    m_duration = duration;
    m_callback = std::move(callback);
    SetState(direction);
    // Here the callback runs before the caller gets control back.
    if (duration <= 0)
        Finish();
}

void Fader::Update(const FrameTime& time) {
    // With steps capped at 1/30, the default fade of 0.125 takes at least four updates.
    m_state.Advance(std::min(time.unscaledDelta, MAX_STEP));
    if (!animating())
        return;
    m_group->SetAlpha(showing() ? Easing::Apply(0.0f, 1.0f, m_state.timer(), m_duration, EasingType::OUT_CUBIC)
                                : Easing::Apply(1.0f, 0.0f, m_state.timer(), m_duration, EasingType::IN_CUBIC));
    if (m_state.Reached(m_duration))
        Finish();
}

void Fader::Finish() {
    // The callback comes last, so that a fade it starts is not overruled.
    SetState(showing() ? State::SHOWING : State::HIDDEN);
    // Emptied before the call, so that a fade started inside can store its own callback.
    if (const auto callback = std::exchange(m_callback, nullptr))
        callback();
}

void Fader::SetState(State state) {
    m_state.Enter(state);
    // The starting alpha of a fade, or the final one of a resting state.
    m_group->SetAlpha(m_state.IsAnyOf(State::FADING_IN, State::SHOWING) ? 1 : 0);
    object().SetActive(state != State::HIDDEN);
}

} // namespace ui
