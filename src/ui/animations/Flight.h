#pragma once

#include "foundation/utils/Easing.h"

namespace engine {
class SceneObject;
}

namespace ui {

/// The arc on which a reward flies to its counter, or to wherever else it belongs, changing its size on the way.
struct Flight {
    float duration = 0;
    /// Where the curve bends: x from the target, y from the start.
    engine::Vec2 curveOffset;
    float startScale = 1;
    float endScale = 1;
    foundation::EasingType pace = foundation::EasingType::IN_QUADRATIC;

    /// Places and scales `flyer` as it is `time` seconds after take-off from the world position `start`.
    void Pose(engine::SceneObject& flyer, engine::Vec2 start, const engine::SceneObject& target, float time) const;
};

} // namespace ui
