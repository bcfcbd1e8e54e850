#pragma once

#include "engine/core/TimedState.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace ui {

/// Squashes a button while it is pressed.
/// Template keys: "target" (its own object by default), "scale" (0.95), "duration" (0.035).
class MenuButtonPressAnimation : public engine::Component, public engine::PressHandler, public engine::HoverHandler {
public:
    enum class State { IDLE, PRESSING, PRESSED, RELEASING };

    /// Plays a press and its release without a pointer.
    void Simulate();
    bool animating() const { return m_state != State::IDLE; }

private:
    void Configure(engine::Properties& properties) override;
    void OnDisabled() override { Rest(); }
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent&) override { Release(); }
    void OnPointerExit(const engine::PointerEvent&) override { Release(); }

    engine::SceneObject& target() const { return m_target ? *m_target : object(); }
    void Press();
    void Release();
    void Rest();
    void Approach(engine::Vec2 scale, float deltaTime);

    engine::Ref<engine::SceneObject> m_target;
    float m_scale = 0.95f;
    float m_duration = 0.035f;
    engine::TimedState<State> m_state{State::IDLE};
    engine::Vec2 m_originalScale{1};
    engine::Vec2 m_velocity;
    bool m_simulating = false;
};

} // namespace ui
