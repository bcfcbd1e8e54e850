#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <glm/fwd.hpp>

#include <string_view>

namespace engine {
class Properties;
}

namespace foundation {

/// The shapes of movement. Each family comes as in, out and in-out, in that order.
enum class EasingType {
    IN_QUADRATIC,
    OUT_QUADRATIC,
    IN_OUT_QUADRATIC,
    IN_CUBIC,
    OUT_CUBIC,
    IN_OUT_CUBIC,
    IN_SINE,
    OUT_SINE,
    IN_OUT_SINE,
    IN_EXPONENTIAL,
    OUT_EXPONENTIAL,
    IN_OUT_EXPONENTIAL,
    IN_CIRCULAR,
    OUT_CIRCULAR,
    IN_OUT_CIRCULAR,
    IN_ELASTIC,
    OUT_ELASTIC,
    IN_OUT_ELASTIC,
    IN_BACK,
    OUT_BACK,
    IN_OUT_BACK,
    IN_BOUNCE,
    OUT_BOUNCE,
    IN_OUT_BOUNCE,
    LINEAR
};

/// The value at `time` of a move from `start` to `end` that takes `duration`. `param` scales the period of the elastic
/// curves, the overshoot of the back curves and the steepness of the bounces.
namespace Easing {

float Apply(float start, float end, float time, float duration, EasingType type, float param = 1);
engine::Vec2 Apply(engine::Vec2 start, engine::Vec2 end, float time, float duration, EasingType type, float param = 1);
engine::Vec3 Apply(engine::Vec3 start, engine::Vec3 end, float time, float duration, EasingType type, float param = 1);

/// Colours, rotations and angles never overshoot.
engine::Color Apply(engine::Color start, engine::Color end, float time, float duration, EasingType type,
                    float param = 1);
glm::quat Apply(const glm::quat& start, const glm::quat& end, float time, float duration, EasingType type,
                float param = 1);
/// In degrees, the shorter way round. The result is not wrapped.
float ApplyAngle(float start, float end, float time, float duration, EasingType type, float param = 1);

/// Reads a template key that names a curve, as "out-back" or by its number. False when the key is absent.
bool Read(engine::Properties& properties, std::string_view key, EasingType& field);

} // namespace Easing
} // namespace foundation
