/*
 * Drives a screen's transitions as a small state machine. The two `Animate...Transition` methods
 * store the callback and duration and enter a moving state. `Update` then feeds progress to
 * `AnimateTransition` on unscaled time, settles the state and calls back.
 */
#include "ui/menus/TransitioningScreen.h"

namespace ui {

void TransitioningScreen::AnimateEnterTransition(Callback callback, float duration) {
    m_callback = std::move(callback);
    m_duration = duration;
    SetTransitionState(TransitionState::ENTERING);
}

void TransitioningScreen::AnimateExitTransition(Destination selected, Callback callback, float duration) {
    m_selected = std::move(selected);
    m_callback = std::move(callback);
    m_duration = duration;
    SetTransitionState(TransitionState::EXITING);
}

void TransitioningScreen::SetTransitionState(TransitionState state) {
    m_state.Enter(state);
    // Each state begins at its own pose: 0 for `HIDDEN` and `ENTERING`, 1 for `SHOWING` and
    // `EXITING`.
    AnimateTransition(m_state.IsAnyOf(TransitionState::SHOWING, TransitionState::EXITING) ? 1.0f : 0.0f);
}

void TransitioningScreen::Update(const engine::FrameTime& time) {
    m_state.Advance(time.unscaledDelta);
    if (!transitioning())
        return;
    const bool entering = m_state == TransitionState::ENTERING;
    if (!m_state.Reached(m_duration)) {
        const float progress = m_state.Progress(m_duration);
        // A third of the way through an exit, the screen is posed at two thirds.
        AnimateTransition(entering ? progress : 1 - progress);
        return;
    }
    // Settled before the callback, which would otherwise have its new transition overwritten.
    SetTransitionState(entering ? TransitionState::SHOWING : TransitionState::HIDDEN);
    // A copy, since the callback may start the next transition.
    if (const Callback callback = m_callback)
        callback();
}

} // namespace ui
