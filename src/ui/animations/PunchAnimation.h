#pragma once

#include "engine/scene/Component.h"
#include "ui/animations/Punch.h"

namespace ui {

/// Punches its object's scale when asked to. Template key: "scale", the peak (1.15).
class PunchAnimation : public engine::Component {
public:
    void Animate(float delay = 0);
    bool animating() const { return m_punch.state() != Punch::State::IDLE; }
    /// Beware: true in every phase but the shrinking one.
    bool shrinking() const { return m_punch.state() != Punch::State::SHRINKING; }

private:
    void Configure(engine::Properties& properties) override;
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;

    Punch m_punch;
    float m_scale = 1.15f;
};

} // namespace ui
