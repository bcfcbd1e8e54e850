/*
 * Runs one zoom and fade as a small state machine: an optional delay, the animation, then done.
 * SetState poses the object at the start or the end on each change, and Update poses it in
 * between.
 */
#include "ui/animations/FadeZoomAnimation.h"

#include "engine/templates/Properties.h"
#include "foundation/utils/Easing.h"

namespace ui {

using namespace engine;
using namespace foundation;

void FadeZoomAnimation::Configure(Properties& properties) {
    properties.Read("zoomStart", m_zoomStart);
    properties.Read("zoomEnd", m_zoomEnd);
    properties.Read("alphaStart", m_alphaStart);
    properties.Read("alphaEnd", m_alphaEnd);
    properties.Read("duration", m_duration);
    properties.Read("delay", m_delay);
    properties.Read("playOnAwake", m_playOnAwake);
}

void FadeZoomAnimation::OnCreated() {
    m_graphic = object().GetComponent<Graphic>();
    m_group = object().GetComponent<CanvasGroup>();
    if (!m_graphic && !m_group)
        Log::Warning("No elements will be animated");
    // Takes the start pose at once, so that an object still waiting for Animate already shows the
    // start values.
    Pose(0);
}

void FadeZoomAnimation::OnEnabled() {
    if (m_playOnAwake)
        Animate();
}

void FadeZoomAnimation::Animate(float delay) {
    // The delay is kept: a later Animate() without an argument, or a new start on enabling, waits
    // as long.
    m_delay = delay;
    Animate();
}

void FadeZoomAnimation::Update(const FrameTime& time) {
    m_state.Advance(time.delta);
    if (m_state == State::ANIMATION_DELAY && m_state.Reached(m_delay)) {
        SetState(State::ANIMATING);
    } else if (m_state == State::ANIMATING && !m_state.Reached(m_duration)) {
        Pose(m_state.Progress(m_duration));
    } else if (m_state == State::ANIMATING) {
        // Entered before the callback, so that done() is already true there and the callback may
        // start the animation again.
        SetState(State::DONE);
        if (m_completeCallback)
            m_completeCallback(*this);
    }
}

void FadeZoomAnimation::SetState(State state) {
    m_state.Enter(state);
    Pose(done() ? 1 : 0);
    if (state == State::ANIMATING && m_startCallback)
        m_startCallback(*this);
}

void FadeZoomAnimation::Pose(float progress) {
    // Halfway, with the default values, the scale is 5 - 4 * 0.875 = 1.5 and the alpha 0.5 * 0.5 =
    // 0.25.
    object().SetScale(Easing::Apply(m_zoomStart, m_zoomEnd, progress, 1, EasingType::OUT_CUBIC));
    const float alpha = Easing::Apply(m_alphaStart, m_alphaEnd, progress, 1, EasingType::IN_QUADRATIC);
    if (m_graphic)
        m_graphic->SetAlpha(alpha);
    else if (m_group)
        m_group->SetAlpha(alpha);
}

} // namespace ui
