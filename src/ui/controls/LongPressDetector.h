#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <optional>

namespace ui {

/// Tells, once per press, when its object has been held down for a while. Template key: "threshold" (1 second).
class LongPressDetector : public engine::Component, public engine::PressHandler, public engine::HoverHandler {
public:
    engine::Event<> OnLongPress;

private:
    void Configure(engine::Properties& properties) override;
    void OnDisabled() override { m_pressTime.reset(); }
    void Update(const engine::FrameTime& time) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent&) override { m_pressTime.reset(); }
    void OnPointerExit(const engine::PointerEvent&) override { m_pressTime.reset(); }

    float m_threshold = 1;
    std::optional<double> m_pressTime;
};

} // namespace ui
