/*
 * Each update measures the box between the two markers in world space and fits the object to it;
 * while either marker is unset, nothing changes.
 */
#include "ui/widgets/ResizeToLocators.h"

#include "engine/templates/Properties.h"

namespace ui {

using namespace engine;

void ResizeToLocators::Configure(Properties& properties) {
    properties.Read("topLeft", m_topLeft);
    properties.Read("bottomRight", m_bottomRight);
}

void ResizeToLocators::Update(const FrameTime&) {
    if (!m_topLeft || !m_bottomRight)
        return;
    const Vec2 topLeft = m_topLeft->worldPosition();
    const Vec2 bottomRight = m_bottomRight->worldPosition();
    const Vec2 size = glm::abs(topLeft - bottomRight);
    object().SetSize(size);
    // Markers at (10, 50) and (30, 20) give the size (20, 30) and the middle (20, 35).
    object().SetWorldPosition(Vec2(topLeft.x, bottomRight.y) + size / 2.0f);
}

} // namespace ui
