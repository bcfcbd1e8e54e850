#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;

inline constexpr float PI = std::numbers::pi_v<float>;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The value a share `t` of the way from `from` to `to`; `t` is clamped to 0..1.
template <typename T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` and `to`, clamped to 0..1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// The nearest whole number, halves going to the even one. Saturates at the ends of the range; NaN gives 0.
int RoundToInt(double value);

/// One step of a critically damped spring that reaches `target` in about `smoothTime` seconds without overshooting.
/// It comes to rest exactly on the target, so that what it moves stops being redrawn.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);

/// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2.0f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }

    /// The point at a share of the width and height, (0, 0) being the bottom left corner.
    Vec2 PointAt(Vec2 share) const { return min + size() * share; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).empty(); }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Rect Including(Vec2 point) const { return Union({point, point}); }
    Rect Expanded(float margin) const { return {min - margin, max + margin}; }

    bool operator==(const Rect&) const = default;
};

/// Distances from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }

    bool operator==(const Insets&) const = default;
};

/// A 2D affine transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, turns anticlockwise, then moves.
    static Affine From(Vec2 translation, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
    Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    /// The axis-aligned box around the transformed rectangle.
    Rect Apply(const Rect& rect) const {
        const Vec2 extent = glm::abs(xAxis * rect.width()) + glm::abs(yAxis * rect.height());
        return Rect::FromCenter(Apply(rect.center()), extent);
    }
    float determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }
    /// A transform that flattens the plane has no inverse; it gives one that maps everything to the origin.
    Affine Inverse() const;

    Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
};

} // namespace engine
