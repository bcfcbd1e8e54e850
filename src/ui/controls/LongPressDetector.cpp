/*
 * Times a press on the unscaled clock; the stored start doubles as the sign that a press is
 * pending.
 */
#include "ui/controls/LongPressDetector.h"

#include "engine/Runtime.h"
#include "engine/templates/Properties.h"

namespace ui {

using namespace engine;

void LongPressDetector::Configure(Properties& properties) {
    properties.Read("threshold", m_threshold);
}

void LongPressDetector::OnPointerDown(const PointerEvent&) {
    m_pressTime = runtime().time().unscaledElapsed;
}

void LongPressDetector::Update(const FrameTime& time) {
    if (m_pressTime && time.unscaledElapsed - *m_pressTime > m_threshold) {
        // Cleared first, so that the rest of the hold raises nothing more.
        m_pressTime.reset();
        OnLongPress.Raise();
    }
}

} // namespace ui
