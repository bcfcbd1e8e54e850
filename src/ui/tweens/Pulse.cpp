/*
 * Computes pulses between two values. `Phase` turns elapsed cycles into a position within the
 * cycle, `Height` turns that into a height, and the float `Apply` blends by it. The other
 * overloads ask that one for a height from 0 to 1 and blend their own type with it.
 */
#include "ui/tweens/Pulse.h"

#include "foundation/utils/Easing.h"

#include <glm/gtc/quaternion.hpp>

namespace ui::Pulse {

using namespace engine;
using namespace foundation;

namespace {

float Ease(float t, EasingType type) {
    return Easing::Apply(0.0f, 1.0f, t, 1, type);
}

// Gives 0 at phase 0, 1 at phase 0.5 and 0 again at phase 1.
float RaisedCosine(float phase) {
    return 0.5f - 0.5f * std::cos(2 * PI * phase);
}

/// The height of the pulse, from 0 to 1.
float Height(float phase, PulseType type, float param) {
    // Rises and falls in straight lines: phase 0.25 gives 0.5, 0.5 gives 1 and 0.75 gives 0.5.
    const float triangle = 1 - std::abs(2 * phase - 1);
    switch (type) {
    case PulseType::LINEAR: return triangle;
    case PulseType::QUADRATIC: return Ease(triangle, EasingType::IN_OUT_QUADRATIC);
    case PulseType::CUBIC: return Ease(triangle, EasingType::IN_OUT_CUBIC);
    case PulseType::SINE: return RaisedCosine(phase);
    // Stretches the curve about its middle and cuts off the excess. With `param` 1, a height of
    // 0.5 stays, 0.25 becomes -0.25 and is cut to 0, and 0.75 becomes 1.25 and is cut to 1. With
    // `param` 0 it is the plain sine.
    case PulseType::SINE_CLIPPED: return Clamp01(RaisedCosine(phase) * (1 + 2 * param) - param);
    // Easing the phase moves the peak, which lies where the eased phase is 0.5: near 0.29 here and
    // near 0.71 for `BLIP_LATE`.
    case PulseType::BLIP_EARLY: return RaisedCosine(Ease(phase, EasingType::OUT_QUADRATIC));
    case PulseType::BLIP_LATE: return RaisedCosine(Ease(phase, EasingType::IN_QUADRATIC));
    }
    return 0;
}

} // namespace

float Phase(float cycles, PulseMode mode) {
    switch (mode) {
    // Past the first cycle the phase stays at 1, where the pulse is back at `min`.
    case PulseMode::CLAMP: return Clamp01(cycles);
    case PulseMode::LOOP: return std::fmod(cycles, 1.0f);
    // Runs forwards, then backwards, over two cycles: 1.25 cycles give 0.75, where `LOOP` gives
    // 0.25. Cycles should not be negative, since `fmod` keeps the sign.
    case PulseMode::PING_PONG: return 1 - std::abs(std::fmod(cycles, 2.0f) - 1);
    }
    return 0;
}

float Apply(float min, float max, float currentTime, float cycleTime, PulseType type, PulseMode mode, float param) {
    // A cycle time of zero gives `min` instead of dividing by zero.
    return cycleTime == 0 ? min : Lerp(min, max, Height(Phase(currentTime / cycleTime, mode), type, param));
}

Vec2 Apply(Vec2 min, Vec2 max, float currentTime, float cycleTime, PulseType type, PulseMode mode, float param) {
    return Lerp(min, max, Apply(0.0f, 1.0f, currentTime, cycleTime, type, mode, param));
}

Vec3 Apply(Vec3 min, Vec3 max, float currentTime, float cycleTime, PulseType type, PulseMode mode, float param) {
    return glm::mix(min, max, Apply(0.0f, 1.0f, currentTime, cycleTime, type, mode, param));
}

glm::quat Apply(const glm::quat& min, const glm::quat& max, float currentTime, float cycleTime, PulseType type,
                PulseMode mode, float param) {
    return glm::slerp(min, max, Apply(0.0f, 1.0f, currentTime, cycleTime, type, mode, param));
}

Color Apply(Color min, Color max, float currentTime, float cycleTime, PulseType type, PulseMode mode, float param) {
    return Lerp(min, max, Apply(0.0f, 1.0f, currentTime, cycleTime, type, mode, param));
}

float ApplyAngle(float min, float max, float currentTime, float cycleTime, PulseType type, PulseMode mode,
                 float param) {
    // With a duration of 1 and linear easing, the height itself is the share of the turn.
    return Easing::ApplyAngle(min, max, Apply(0.0f, 1.0f, currentTime, cycleTime, type, mode, param), 1,
                              EasingType::LINEAR);
}

} // namespace ui::Pulse
