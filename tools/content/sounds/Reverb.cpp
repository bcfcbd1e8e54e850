#include "content/sounds/Reverb.h"

namespace content {

namespace {

constexpr double TAIL_SECONDS = 3;
constexpr float FEEDBACK = 0.8f;
constexpr float DAMPING = 0.45f;
constexpr float DIFFUSION = 0.5f;
/// In frames. They are primes, so that the echoes do not pile up into a pitch; each ear has its own.
constexpr std::size_t ECHO_DELAYS[2][6] = {{1103, 1229, 1361, 1499, 1637, 1783}, {1129, 1259, 1381, 1523, 1667, 1811}};
constexpr std::size_t DIFFUSER_DELAYS[] = {211, 337, 541};

/// A comb filter whose echoes grow duller as they fade.
void AddEchoes(const std::vector<float>& input, std::size_t delay, std::vector<float>& output) {
    std::vector<float> line = input;
    float dulled = 0;
    for (std::size_t i = delay; i < line.size(); ++i) {
        dulled += (line[i - delay] - dulled) * (1 - DAMPING);
        line[i] += dulled * FEEDBACK;
        output[i] += dulled;
    }
}

/// An all-pass filter, which smears each echo into many.
void Diffuse(std::vector<float>& samples, std::size_t delay) {
    std::vector<float> line(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float delayed = i >= delay ? line[i - delay] : 0;
        line[i] = samples[i] + delayed * DIFFUSION;
        samples[i] = delayed - line[i] * DIFFUSION;
    }
}

} // namespace

void AddReverb(Waveform& sound, float amount) {
    sound.Resize(sound.frames() + Waveform::FramesIn(TAIL_SECONDS));
    for (std::size_t ear = 0; ear < sound.channels.size(); ++ear) {
        std::vector<float>& dry = sound.channels[ear];
        std::vector<float> wet(dry.size());
        for (const std::size_t delay : ECHO_DELAYS[ear])
            AddEchoes(dry, delay, wet);
        for (const std::size_t delay : DIFFUSER_DELAYS)
            Diffuse(wet, delay);
        for (std::size_t i = 0; i < dry.size(); ++i)
            dry[i] += wet[i] * amount / std::size(ECHO_DELAYS[ear]);
    }
}

} // namespace content
