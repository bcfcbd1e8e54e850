#pragma once

#include "engine/core/Math.h"

#include <cmath>
#include <concepts>
#include <limits>

/// Counting, rounding to an interval, and points on Bezier curves.
namespace foundation::Utils {

/// For a count from the profile, which may hold anything: it stops at the largest value.
inline void Increment(int& count) {
    if (count < std::numeric_limits<int>::max())
        ++count;
}

/// The nearest multiple of `interval`; halfway between two, the even one.
template <std::floating_point T>
T RoundToNearest(T value, T interval) {
    return interval * std::nearbyint(value / interval);
}

inline int RoundToNearest(int value, int interval) {
    const float intervals = std::nearbyint(static_cast<float>(value) / static_cast<float>(interval));
    return engine::RoundToInt(static_cast<double>(intervals) * interval);
}

/// `t` is clamped to 0..1.
template <typename Point>
Point QuadraticBezier(Point p0, Point p1, Point p2, float t) {
    t = engine::Clamp01(t);
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

/// `t` is clamped to 0..1.
template <typename Point>
Point CubicBezier(Point p0, Point p1, Point p2, Point p3, float t) {
    t = engine::Clamp01(t);
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

} // namespace foundation::Utils
