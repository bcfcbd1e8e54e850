/*
 * Steps a hidden overlay through a fade to full opacity and starts its tweens only when the fade
 * is done. Show enters DELAY, the next Update moves on to APPEARING, and later ones raise the
 * alpha until SHOWING.
 */
#include "ui/effects/WorldLoadingOverlay.h"

namespace ui {

using namespace engine;
using namespace foundation;

namespace {

constexpr float APPEARING_DURATION = 0.25f;

} // namespace

void WorldLoadingOverlay::Init() {
    // The group and the tweeners are needed by Hide below, which goes through SetState.
    Bind(m_group);
    const auto tweeners = object().GetComponentsInChildren<Tweener>();
    m_tweeners.assign(tweeners.begin(), tweeners.end());
    Hide();
}

void WorldLoadingOverlay::Show() {
    SetState(State::DELAY);
    for (const auto& tweener : m_tweeners)
        tweener->Reset();
}

void WorldLoadingOverlay::Update(const FrameTime& time) {
    m_state.Advance(time.unscaledDelta);
    if (m_state == State::DELAY) {
        SetState(State::APPEARING);
    } else if (m_state == State::APPEARING) {
        // The cubic curve starts slowly: halfway, at 0.125 seconds, the alpha is also 0.125.
        m_group->SetAlpha(Easing::Apply(0.0f, 1.0f, m_state.timer(), APPEARING_DURATION, EasingType::IN_CUBIC));
        if (m_state.Reached(APPEARING_DURATION))
            SetState(State::SHOWING);
    }
}

void WorldLoadingOverlay::SetState(State state) {
    m_state.Enter(state);
    // Each state but SHOWING starts transparent, so a Show during SHOWING fades in anew.
    m_group->SetAlpha(state == State::SHOWING ? 1 : 0);
    object().SetActive(visible());
    for (const auto& tweener : m_tweeners) {
        if (state == State::SHOWING)
            tweener->Play();
        else if (state == State::HIDDEN)
            tweener->Stop();
    }
}

} // namespace ui
