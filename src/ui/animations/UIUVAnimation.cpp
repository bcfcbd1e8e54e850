#include "ui/animations/UIUVAnimation.h"

#include "engine/templates/Properties.h"

namespace ui {

using namespace engine;

void UIUVAnimation::Configure(Properties& properties) {
    properties.Read("speed", m_speed);
}

void UIUVAnimation::Update(const FrameTime& time) {
    const Rect uv = m_image->uvRect();
    // Wrapped, because large coordinates lose their precision.
    m_image->SetUVRect(Rect::FromSize(glm::fract(uv.min + m_speed * time.unscaledDelta), uv.size()));
}

} // namespace ui
