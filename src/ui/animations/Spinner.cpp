/*
 * Turns the object either by adding speed times frame time to the last angle or, with
 * `m_globalSync`, by computing the angle afresh from the unscaled elapsed time, which leaves
 * `m_initialRotation` and `m_ignoreTimescale` without effect.
 */
#include "ui/animations/Spinner.h"

#include "engine/Runtime.h"
#include "engine/templates/Properties.h"
#include "foundation/utils/Numbers.h"

namespace ui {

using namespace engine;

void Spinner::Configure(Properties& properties) {
    properties.Read("initialRotation", m_initialRotation);
    properties.Read("speed", m_speed);
    properties.Read("ignoreTimescale", m_ignoreTimescale);
    properties.Read("globalSync", m_globalSync);
    properties.Read("steps", m_steps);
}

void Spinner::OnEnabled() {
    TurnTo(m_globalSync ? runtime().time().unscaledElapsed * m_speed : m_initialRotation);
}

void Spinner::Update(const FrameTime& time) {
    const float deltaTime = m_ignoreTimescale ? time.unscaledDelta : time.delta;
    TurnTo(m_globalSync ? time.unscaledElapsed * m_speed : m_rotation + m_speed * deltaTime);
}

void Spinner::TurnTo(double degrees) {
    // Kept unrounded, or small turns would be lost: with 8 steps, 6 degrees a frame would round
    // back to 0 each time, whereas the sum reaches 24 and snaps to 45.
    m_rotation = static_cast<float>(std::fmod(degrees, 360));
    object().SetRotation(m_steps > 0 ? foundation::Utils::RoundToNearest(m_rotation, 360.0f / m_steps) : m_rotation);
}

} // namespace ui
