/*
 * Renders a score to stereo samples. Each note is first built in a mono buffer of its own from
 * fading sine waves and filtered noise, then shaped, panned and mixed into the shared sound.
 * Reverb follows, then the end is either folded back into the loop or trimmed. The level is set
 * last, because all the steps before it change the loudness.
 */
#include "content/sounds/Synthesizer.h"

#include "content/sounds/Reverb.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

namespace {

using std::numbers::pi;

constexpr double FRAME_TIME = 1.0 / Waveform::RATE;
/// Higher partials would only be shrill, or fold back as false pitches.
constexpr double MAX_FREQUENCY = 12000;
constexpr double INAUDIBLE = 1e-4;
/// The pitch of a glide is worked out once in so many frames.
constexpr std::size_t GLIDE_STEP = 32;

// The progress stops at 1, so the pitch stays at its final value during the release. With a glide
// of 12, a 440 Hz note reaches about 622 Hz halfway and 880 Hz at its end. The note's length must
// be positive.
double FrequencyAt(const Note& note, std::size_t frame) {
    const double progress = std::min(static_cast<double>(frame) * FRAME_TIME / note.length, 1.0);
    return note.frequency * std::exp2(note.glide * progress / 12);
}

void AddPartial(const Note& note, const Instrument::Partial& partial, std::vector<double>& samples) {
    if (note.frequency * partial.ratio > MAX_FREQUENCY)
        return;
    // A point that spirals in towards the origin: its height is a fading sine wave.
    const double fade = std::exp(-FRAME_TIME / partial.decay);
    // Starting on the x axis makes the first sample 0, so the wave begins without a click.
    double x = partial.gain;
    double y = 0;
    // The distance from the origin is the current amplitude whatever the phase, so the loop stops
    // once the partial has faded, and not at a mere zero crossing.
    for (std::size_t start = 0; start < samples.size() && std::hypot(x, y) > INAUDIBLE; start += GLIDE_STEP) {
        // The angle per frame: 440 Hz at a ratio of 1 turns by about 0.063 radians. Multiplying by
        // a fixed sine and cosine spares two trigonometric calls on every frame.
        const double turn = 2 * pi * FrequencyAt(note, start) * partial.ratio * FRAME_TIME;
        const double cosine = fade * std::cos(turn);
        const double sine = fade * std::sin(turn);
        for (std::size_t i = start; i < std::min(start + GLIDE_STEP, samples.size()); ++i) {
            samples[i] += y;
            // Both new coordinates need the old x, so it may only be replaced after y is worked
            // out.
            const double nextX = x * cosine - y * sine;
            y = x * sine + y * cosine;
            x = nextX;
        }
    }
}

/// White noise through a state-variable band-pass filter.
void AddNoise(const Note& note, const Instrument::Partial& noise, engine::Random& random,
              std::vector<double>& samples) {
    constexpr double BANDWIDTH = 0.4;
    // At this frequency, 7350 Hz, the tuning below is 2 * sin(pi / 6) = 1, which is therefore its
    // upper limit.
    constexpr double HIGHEST_STABLE_FREQUENCY = Waveform::RATE / 6.0;
    const double fade = std::exp(-FRAME_TIME / noise.decay);
    double gain = noise.gain;
    double low = 0;
    double band = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double center = std::min(FrequencyAt(note, i) * noise.ratio, HIGHEST_STABLE_FREQUENCY);
        const double tuning = 2 * std::sin(pi * center * FRAME_TIME);
        // The order matters: the band is worked out from the low value just updated, not from the
        // one of the previous frame.
        low += tuning * band;
        band += tuning * (random.Range(-1.0f, 1.0f) - low - BANDWIDTH * band);
        samples[i] += band * gain;
        gain *= fade;
    }
}

/// A smooth rise from 0 to 1 over `duration`.
double Ramp(double time, double duration) {
    // A duration of 0 takes the second branch, so an instrument without attack or release causes
    // no division by zero.
    const double progress = time < duration ? time / duration : 1;
    return progress * progress * (3 - 2 * progress);
}

void AddNote(const Note& note, engine::Random& random, Waveform& sound) {
    const Instrument& instrument = note.instrument;
    // The release is added after the written length, so a note may overlap those that follow it.
    const double duration = note.length + instrument.release;
    std::vector<double> samples(Waveform::FramesIn(duration));
    for (const Instrument::Partial& partial : instrument.partials)
        AddPartial(note, partial, samples);
    if (instrument.noise)
        AddNoise(note, *instrument.noise, random, samples);

    const std::size_t start = Waveform::FramesIn(note.start);
    // Notes arrive part by part and not in order of time, so the sound may grow here but must
    // never shrink.
    sound.Resize(std::max(sound.frames(), start + samples.size()));
    // The squares of the two gains add up to the square of the note's gain, which keeps its power
    // the same wherever it is panned. In the middle, each side gets about 0.71 of it.
    const double left = note.gain * std::cos((note.pan + 1) * pi / 4);
    const double right = note.gain * std::sin((note.pan + 1) * pi / 4);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) * FRAME_TIME;
        const double sample = samples[i] * Ramp(time, instrument.attack) * Ramp(duration - time, instrument.release);
        sound.channels[0][start + i] += static_cast<float>(sample * left);
        sound.channels[1][start + i] += static_cast<float>(sample * right);
    }
}

/// Lays what rings on past the end over the beginning, just as it would sound on the second time round.
void WrapAround(Waveform& sound, std::size_t frames) {
    for (std::vector<float>& channel : sound.channels) {
        // The remainder lets a tail longer than the loop fold over more than once. With a loop of
        // 88200 frames, frame 100000 is added to frame 11800. A sound shorter than the loop is
        // only padded with silence.
        for (std::size_t i = frames; i < channel.size(); ++i)
            channel[i % frames] += channel[i];
    }
    sound.Resize(frames);
}

/// A playing effect counts against its tags' limits, so it must not linger once it cannot be heard.
void TrimTail(Waveform& sound) {
    // About 46 decibels below the peak. In a silent sound it is 0, which no sample is below, so
    // nothing is cut.
    const float threshold = sound.Peak() / 200;
    std::size_t end = sound.frames();
    while (end > 0 && std::abs(sound.channels[0][end - 1]) + std::abs(sound.channels[1][end - 1]) < threshold)
        --end;
    const std::size_t fadeFrames = Waveform::FramesIn(0.05);
    // The fade runs over the 2205 frames after the last audible one. The resize cuts the sound or
    // pads it to that length, and so also ensures that the fade never reaches before the first
    // frame.
    sound.Resize(end + fadeFrames);
    for (std::vector<float>& channel : sound.channels) {
        for (std::size_t i = 0; i < fadeFrames; ++i)
            channel[channel.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeFrames);
    }
}

} // namespace

Waveform Synthesize(const Score& score) {
    Waveform sound;
    engine::Random random;
    for (const Note& note : score.notes)
        AddNote(note, random, sound);
    // Reverb comes before wrapping and trimming, so that its echo is carried into the start of a
    // loop, or is measured as part of the tail.
    AddReverb(sound, score.reverb);
    if (score.loopLength)
        WrapAround(sound, Waveform::FramesIn(*score.loopLength));
    else
        TrimTail(sound);

    // The smaller factor wins. A sound at -40 decibels with a peak of 0.1 would need a factor of
    // 10 to reach -20, but gets 7, as its peak then meets MAX_PEAK. Silence is skipped, since its
    // loudness is minus infinity.
    if (const float peak = sound.Peak(); peak > 0)
        sound.Amplify(std::min(std::pow(10.0f, (score.loudness - sound.Loudness()) / 20), MAX_PEAK / peak));
    return sound;
}

} // namespace content
