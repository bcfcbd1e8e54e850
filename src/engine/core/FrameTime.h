#pragma once

#include <cstdint>

namespace engine {

/// The time of the current frame, in seconds.
struct FrameTime {
    /// Since the previous frame, multiplied by the time scale.
    float delta = 0;
    float unscaledDelta = 0;
    /// The sums of all the deltas so far.
    double elapsed = 0;
    double unscaledElapsed = 0;
    std::uint64_t frame = 0;
};

} // namespace engine
