/*
 * Rounds with saturation, advances a spring in closed form, and builds and inverts affine
 * transforms. The spring's only memory is the velocity, which the caller must pass back on each
 * step.
 */
#include "engine/core/Math.h"

#include <limits>

namespace engine {

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping comes before the cast because converting an out-of-range double to int is
    // undefined; NaN would pass through the clamp.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(std::rint(value), Limits::min(), Limits::max()));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    constexpr float REST = 1e-4f;
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const float offset = current - target;
    // From rest at offset 1, with `omega` 2 and a step of 0.5, `push` is 1 and the next offset is
    // 2 * 0.368 = 0.736.
    const float push = (velocity + omega * offset) * deltaTime;
    const float nextOffset = (offset + push) * decay;
    velocity = (velocity - omega * push) * decay;

    const bool overshot = offset * nextOffset < 0;
    // The rest threshold grows with large targets, where floats are coarser: 0.0001 up to a target
    // of 100, 0.001 at 1000.
    if (overshot || std::abs(nextOffset) < REST * std::max(1.0f, std::abs(target) / 100)) {
        velocity = 0;
        return target;
    }
    return target + nextOffset;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime)};
}

Affine Affine::From(Vec2 translation, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, translation};
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, translation};
}

Affine Affine::Inverse() const {
    const float area = determinant();
    if (std::abs(area) < 1e-12f)
        return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / area, Vec2(-yAxis.x, xAxis.x) / area, {0, 0}};
    // Chosen so that the inverse takes `origin` back to (0, 0).
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

} // namespace engine
