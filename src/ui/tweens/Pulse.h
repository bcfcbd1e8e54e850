#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <glm/fwd.hpp>

namespace ui {

/// The shape of one cycle. The blips are sine curves whose peak comes early or late.
enum class PulseType { LINEAR, QUADRATIC, CUBIC, SINE, SINE_CLIPPED, BLIP_EARLY, BLIP_LATE };
/// What follows the first cycle.
enum class PulseMode { CLAMP, LOOP, PING_PONG };

/// Values that rise from `min` to `max` and fall back within one cycle. `param` steepens `SINE_CLIPPED`.
namespace Pulse {

float Apply(float min, float max, float currentTime, float cycleTime, PulseType type = PulseType::SINE,
            PulseMode mode = PulseMode::CLAMP, float param = 1);
engine::Vec2 Apply(engine::Vec2 min, engine::Vec2 max, float currentTime, float cycleTime,
                   PulseType type = PulseType::LINEAR, PulseMode mode = PulseMode::CLAMP, float param = 1);
engine::Vec3 Apply(engine::Vec3 min, engine::Vec3 max, float currentTime, float cycleTime,
                   PulseType type = PulseType::LINEAR, PulseMode mode = PulseMode::CLAMP, float param = 1);
glm::quat Apply(const glm::quat& min, const glm::quat& max, float currentTime, float cycleTime,
                PulseType type = PulseType::LINEAR, PulseMode mode = PulseMode::CLAMP, float param = 1);
engine::Color Apply(engine::Color min, engine::Color max, float currentTime, float cycleTime,
                    PulseType type = PulseType::LINEAR, PulseMode mode = PulseMode::CLAMP, float param = 1);
/// In degrees, the shorter way round.
float ApplyAngle(float min, float max, float currentTime, float cycleTime, PulseType type = PulseType::LINEAR,
                 PulseMode mode = PulseMode::CLAMP, float param = 1);

/// How far into its cycle, from 0 to 1, a repeating motion is after a number of cycles.
float Phase(float cycles, PulseMode mode);

} // namespace Pulse

} // namespace ui
