/*
 * Resizes, scales and measures stereo samples, treating both channels alike so that they keep the
 * same length.
 */
#include "content/sounds/Waveform.h"

#include <algorithm>
#include <cmath>

namespace content {

void Waveform::Resize(std::size_t frames) {
    for (std::vector<float>& channel : channels)
        channel.resize(frames);
}

void Waveform::Amplify(float factor) {
    for (std::vector<float>& channel : channels) {
        for (float& sample : channel)
            sample *= factor;
    }
}

float Waveform::Peak() const {
    float peak = 0;
    for (const std::vector<float>& channel : channels) {
        for (const float sample : channel)
            peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float Waveform::Loudness() const {
    const std::size_t window = FramesIn(0.2);
    const auto power = [this](std::size_t i) {
        return (channels[0][i] * channels[0][i] + channels[1][i] * channels[1][i]) / 2;
    };
    double energy = 0;
    double loudest = 0;
    // A running sum: each frame adds its own power and drops the one that leaves the window, so
    // the cost does not depend on the window's size.
    for (std::size_t i = 0; i < frames(); ++i) {
        energy += power(i);
        if (i >= window)
            energy -= power(i - window);
        loudest = std::max(loudest, energy);
    }
    // The divisor is the full window of 8820 frames even for a shorter sound, which thus counts as
    // if padded with silence.
    return static_cast<float>(10 * std::log10(loudest / static_cast<double>(window)));
}

} // namespace content
