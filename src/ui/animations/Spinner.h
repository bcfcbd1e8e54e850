#pragma once

#include "engine/scene/Component.h"

namespace ui {

/// Keeps its object turning.
/// Template keys: "speed" (360 degrees a second, anticlockwise), "initialRotation", "steps" (the number of angles it
/// snaps to), "ignoreTimescale", "globalSync" (all such spinners of one speed show the same angle).
class Spinner : public engine::Component {
public:
    float speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

private:
    void Configure(engine::Properties& properties) override;
    void OnEnabled() override;
    void Update(const engine::FrameTime& time) override;
    void TurnTo(double degrees);

    float m_initialRotation = 0;
    float m_speed = 360;
    bool m_ignoreTimescale = false;
    bool m_globalSync = false;
    int m_steps = 0;
    float m_rotation = 0;
};

} // namespace ui
