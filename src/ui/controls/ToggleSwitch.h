#pragma once

#include "engine/canvas/Image.h"
#include "engine/core/TimedState.h"
#include "engine/input/PointerHandlers.h"

namespace ui {

/// An on/off switch whose thumb slides over its background.
/// Template keys: "background" and "thumb" (images); "backgroundColorOn", "backgroundColorOff",
/// "backgroundColorDisabled" and the same three for "thumb"; "thumbOffsetOn", "thumbOffsetOff"; "startOn",
/// "transitionDuration" (0.15), "soundID".
class ToggleSwitch : public engine::Component, public engine::PressHandler {
public:
    enum class State { INITIAL, OFF, TURNING_ON, ON, TURNING_OFF };

    State state() const { return m_state; }
    bool isOn() const { return m_state.IsAnyOf(State::TURNING_ON, State::ON); }
    /// Slides over, with the sound, and raises `OnValueChanged` on arrival.
    void SetIsOn(bool isOn);
    /// Jumps there in silence.
    void Set(bool isOn) { SetState(isOn ? State::ON : State::OFF); }
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);

    engine::Event<> OnPressed;
    engine::Event<bool> OnValueChanged;

private:
    static constexpr engine::Color GRAY{0.5f, 0.5f, 0.5f};

    struct Part {
        void Configure(engine::Properties& properties, const std::string& name);

        engine::Color on;
        engine::Color off;
        engine::Color disabled = GRAY;
        engine::Ref<engine::Image> image = {};
    };

    void Configure(engine::Properties& properties) override;
    void OnCreated() override;
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    bool turning() const { return m_state.IsAnyOf(State::TURNING_ON, State::TURNING_OFF); }
    void SetState(State state);
    void ShowRestingColors();

    bool m_startOn = false;
    float m_transitionDuration = 0.15f;
    std::string m_soundID;
    Part m_background{.on = {0, 1, 0}, .off = GRAY};
    Part m_thumb{.on = engine::WHITE, .off = engine::WHITE};
    engine::Vec2 m_thumbOffsetOn;
    engine::Vec2 m_thumbOffsetOff;
    engine::TimedState<State> m_state{State::INITIAL};
    bool m_interactable = true;
};

} // namespace ui
