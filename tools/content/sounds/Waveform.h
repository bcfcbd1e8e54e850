#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace content {

/// Stereo sound, with samples from -1 to 1.
struct Waveform {
    static constexpr int RATE = 44100;

    static std::size_t FramesIn(double seconds) { return static_cast<std::size_t>(std::llround(seconds * RATE)); }

    std::array<std::vector<float>, 2> channels;

    std::size_t frames() const { return channels[0].size(); }
    void Resize(std::size_t frames);
    void Amplify(float factor);

    float Peak() const;
    /// The mean power of the loudest fifth of a second, in decibels: about what the ear makes of a short sound.
    float Loudness() const;
};

} // namespace content
