/*
 * Slides a switch between its two ends. A press or `SetIsOn` enters a turning state, `Update`
 * blends the colors and moves the thumb on unscaled time, and on arrival `OnValueChanged` is
 * raised before `Set` puts the switch to rest. `isOn` tells the side it is heading for, so it
 * changes as soon as the slide starts.
 */
#include "ui/controls/ToggleSwitch.h"

#include "engine/templates/Properties.h"
#include "foundation/audio/SoundEffectManager.h"
#include "foundation/utils/Easing.h"

namespace ui {

using namespace engine;
using namespace foundation;

void ToggleSwitch::Part::Configure(Properties& properties, const std::string& name) {
    if (!properties.Read(name, image))
        Properties::Fail(name, "is missing");
    properties.Read(name + "ColorOn", on);
    properties.Read(name + "ColorOff", off);
    properties.Read(name + "ColorDisabled", disabled);
}

void ToggleSwitch::Configure(Properties& properties) {
    properties.Read("startOn", m_startOn);
    properties.Read("transitionDuration", m_transitionDuration);
    properties.Read("soundID", m_soundID);
    m_background.Configure(properties, "background");
    m_thumb.Configure(properties, "thumb");
    properties.Read("thumbOffsetOn", m_thumbOffsetOn);
    properties.Read("thumbOffsetOff", m_thumbOffsetOff);
}

void ToggleSwitch::OnCreated() {
    // Presses on the thumb are left to the background.
    m_thumb.image->object().SetTouchable(false);
    m_background.image->object().SetTouchable(true);
    // Leaves the initial state without a sound or an event.
    Set(m_startOn);
}

void ToggleSwitch::SetIsOn(bool on) {
    if (on != isOn())
        SetState(on ? State::TURNING_ON : State::TURNING_OFF);
}

void ToggleSwitch::SetInteractable(bool interactable) {
    m_interactable = interactable;
    ShowRestingColors();
}

void ToggleSwitch::OnPointerDown(const PointerEvent& event) {
    // A press in mid-slide is dropped whole: it neither turns the switch nor raises `OnPressed`.
    if (event.button != PointerButton::PRIMARY || !m_interactable || turning())
        return;
    SetIsOn(!isOn());
    OnPressed.Raise();
}

void ToggleSwitch::Update(const FrameTime& time) {
    if (!turning())
        return;
    m_state.Advance(time.unscaledDelta);
    const float progress = m_state.Progress(m_transitionDuration);
    // How far on the switch is, whichever way it moves: a third of the way into turning off, it is
    // 2/3.
    const float share = isOn() ? progress : 1 - progress;
    for (const Part* part : {&m_background, &m_thumb})
        part->image->SetColor(Lerp(part->off, part->on, share));
    m_thumb.image->object().SetAnchoredPosition(
        Easing::Apply(m_thumbOffsetOff, m_thumbOffsetOn, share, 1, EasingType::IN_OUT_QUADRATIC));
    if (m_state.Reached(m_transitionDuration)) {
        // Listeners hear of it before it comes to rest; one that turns it back has the last word.
        const State arriving = m_state;
        // Read before the listeners run, as they may change the state.
        const bool on = isOn();
        OnValueChanged.Raise(on);
        if (m_state == arriving)
            Set(on);
    }
}

void ToggleSwitch::SetState(State state) {
    m_state.Enter(state);
    // Resting states write the exact end values; turning ones leave the drawing to `Update`.
    if (!turning()) {
        ShowRestingColors();
        m_thumb.image->object().SetAnchoredPosition(isOn() ? m_thumbOffsetOn : m_thumbOffsetOff);
    } else if (!m_soundID.empty()) {
        PlaySound(m_soundID);
    }
}

void ToggleSwitch::ShowRestingColors() {
    for (const Part* part : {&m_background, &m_thumb}) {
        const Color usable = isOn() ? part->on : part->off;
        part->image->SetColor(m_interactable ? usable : part->disabled);
    }
}

} // namespace ui
