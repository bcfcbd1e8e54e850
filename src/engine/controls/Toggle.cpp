/*
 * Flips a state on accepted clicks and shows the object that belongs to it, raising an event when
 * SetIsOn changes the state.
 */
#include "engine/controls/Toggle.h"

#include "engine/templates/Properties.h"

namespace engine {

void Toggle::SetIsOn(bool isOn) {
    if (isOn == m_isOn)
        return;
    SetIsOnWithoutNotify(isOn);
    OnValueChanged.Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    m_isOn = isOn;
    if (m_on)
        m_on->SetActive(isOn);
    if (m_off)
        m_off->SetActive(!isOn);
}

void Toggle::Configure(Properties& properties) {
    Control::Configure(properties);
    properties.Read("isOn", m_isOn);
    properties.Read("on", m_on);
    properties.Read("off", m_off);
}

void Toggle::OnCreated() {
    Control::OnCreated();
    // Brings both objects in line with the state from the template, without an event.
    SetIsOnWithoutNotify(m_isOn);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event))
        SetIsOn(!m_isOn);
}

} // namespace engine
