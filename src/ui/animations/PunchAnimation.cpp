/*
 * Feeds frame time to a punch and writes its scale to the object, but only while one is running.
 */
#include "ui/animations/PunchAnimation.h"

#include "engine/templates/Properties.h"

namespace ui {

void PunchAnimation::Configure(engine::Properties& properties) {
    properties.Read("scale", m_scale);
}

void PunchAnimation::Animate(float delay) {
    m_punch.Start(delay);
    object().SetScale(1);
}

void PunchAnimation::Update(const engine::FrameTime& time) {
    if (!animating())
        return;
    m_punch.Advance(time.delta);
    // The update that ends the punch still gets here and writes the final 1.
    object().SetScale(m_punch.Scale(m_scale));
}

} // namespace ui
