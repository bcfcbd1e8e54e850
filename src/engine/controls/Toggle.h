#pragma once

#include "engine/controls/Control.h"

namespace engine {

/// A switch that flips on a click.
/// Template keys: "isOn"; "on" and "off", the objects that show in each state.
class Toggle : public Control {
public:
    bool isOn() const { return m_isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    Event<bool> OnValueChanged;

private:
    void Configure(Properties& properties) override;
    void OnCreated() override;
    void OnPointerClick(const PointerEvent& event) override;

    Ref<SceneObject> m_on;
    Ref<SceneObject> m_off;
    bool m_isOn = false;
};

} // namespace engine
