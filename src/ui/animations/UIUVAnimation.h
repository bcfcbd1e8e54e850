#pragma once

#include "engine/canvas/RawImage.h"

namespace ui {

/// Scrolls the repeating texture of its object's raw image. Template key: "speed", in texture sizes a second.
class UIUVAnimation : public engine::Component {
private:
    void Configure(engine::Properties& properties) override;
    void OnCreated() override { Bind(m_image); }
    void Update(const engine::FrameTime& time) override;

    engine::Vec2 m_speed{10};
    engine::Ref<engine::RawImage> m_image;
};

} // namespace ui
