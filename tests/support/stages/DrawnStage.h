#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/resources/Resources.h"
#include "support/stages/Stage.h"

namespace support {

/// A stage whose pixels can be looked at. What nothing covers is black.
class DrawnStage : public Stage {
public:
    const engine::Bitmap& Capture() {
        if (runtime().canvas().UpdateDrawList() || m_frame.empty()) {
            m_renderer.Draw(runtime().canvas().drawList());
            m_frame = m_renderer.ReadPixels();
        }
        return m_frame;
    }

    engine::Color32 ColorAt(engine::Vec2 point) {
        const engine::Vec2i pixel = runtime().canvas().WorldToPixel(point);
        return Capture().at(pixel.x, pixel.y);
    }
    /// At a share of an object's rectangle.
    engine::Color32 ColorOn(std::string_view path, engine::Vec2 share = engine::Vec2(0.5f)) {
        return ColorAt(Get(path).worldRect().PointAt(share));
    }

private:
    engine::OffscreenRenderer m_renderer{runtime().resources().folder()};
    engine::Bitmap m_frame;
};

} // namespace support
