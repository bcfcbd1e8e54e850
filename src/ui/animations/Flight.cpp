/*
 * Works out the scale and position of a flying object for one moment, reading the target's
 * position anew on each call, so a moving target is followed.
 */
#include "ui/animations/Flight.h"

#include "engine/scene/SceneObject.h"
#include "foundation/utils/Numbers.h"

namespace ui {

using namespace engine;
using namespace foundation;

void Flight::Pose(SceneObject& flyer, Vec2 start, const SceneObject& target, float time) const {
    const Vec2 end = target.worldPosition();
    // From (0, 0) to (10, 8) without an offset this is (10, 0): the path runs along x first, then
    // along y.
    const Vec2 bend = Vec2(end.x, start.y) + curveOffset;
    flyer.SetScale(Easing::Apply(startScale, endScale, time, duration, EasingType::IN_CUBIC));
    flyer.SetWorldPosition(Utils::QuadraticBezier(start, bend, end, Easing::Apply(0.0f, 1.0f, time, duration, pace)));
}

} // namespace ui
