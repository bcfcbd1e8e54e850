/*
 * Shrinks the target on a press and brings it back on release. Pointer events and Simulate change
 * the state; Update moves the scale in unscaled time, so it does not depend on the speed of the
 * game. A release may cut the press short, and the way back then starts from the scale reached.
 */
#include "ui/animations/MenuButtonPressAnimation.h"

#include "engine/controls/Control.h"
#include "engine/templates/Properties.h"

namespace ui {

using namespace engine;

void MenuButtonPressAnimation::Configure(Properties& properties) {
    properties.Read("target", m_target);
    properties.Read("scale", m_scale);
    properties.Read("duration", m_duration);
}

void MenuButtonPressAnimation::Simulate() {
    m_simulating = true;
    Press();
}

void MenuButtonPressAnimation::OnPointerDown(const PointerEvent& event) {
    // An object without a Control can always be pressed; one that has it must be usable.
    const auto* control = object().GetComponent<Control>();
    if (event.button == PointerButton::PRIMARY && (!control || control->usable()))
        Press();
}

void MenuButtonPressAnimation::Press() {
    // Only a button at rest shows its true scale; quick taps would otherwise shrink it for good.
    if (!animating())
        m_originalScale = target().scale();
    m_state.Enter(State::PRESSING);
}

void MenuButtonPressAnimation::Release() {
    if (animating())
        m_state.Enter(State::RELEASING);
}

void MenuButtonPressAnimation::Rest() {
    // At rest m_originalScale may be out of date or still its default, so writing it would undo a
    // scale set elsewhere.
    if (animating())
        target().SetScale(m_originalScale);
    m_state.Enter(State::IDLE);
    m_velocity = {};
    m_simulating = false;
}

void MenuButtonPressAnimation::Update(const FrameTime& time) {
    m_state.Advance(time.unscaledDelta);
    switch (m_state) {
    case State::IDLE: break;
    case State::PRESSING:
        Approach(m_originalScale * m_scale, time.unscaledDelta);
        if (m_state.Reached(m_duration)) {
            // SmoothDamp has only come near its goal after one duration, so the exact scale is set
            // here.
            target().SetScale(m_originalScale * m_scale);
            m_state.Enter(State::PRESSED);
        }
        break;
    case State::PRESSED:
        // No pointer is lifted after Simulate, so the release starts by itself on the first update
        // in this state.
        if (m_simulating)
            Release();
        break;
    case State::RELEASING:
        Approach(m_originalScale, time.unscaledDelta);
        if (m_state.Reached(m_duration))
            Rest();
        break;
    }
}

void MenuButtonPressAnimation::Approach(Vec2 scale, float deltaTime) {
    target().SetScale(SmoothDamp(target().scale(), scale, m_velocity, m_duration, deltaTime));
}

} // namespace ui
