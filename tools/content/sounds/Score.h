#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <vector>

namespace content {

/// A timbre: fading sine waves, and a band of noise around the note's pitch. Times are in seconds.
struct Instrument {
    struct Partial {
        /// A multiple of the note's frequency.
        double ratio = 1;
        double gain = 1;
        /// The time it takes to fade to about a third.
        double decay = 1;
    };

    std::vector<Partial> partials;
    std::optional<Partial> noise;
    double attack = 0;
    /// The time from the end of a note to silence.
    double release = 0;
};

struct Note {
    Instrument instrument;
    double start = 0;
    double length = 0;
    double frequency = 0;
    /// Semitones by which the pitch moves over the note's length.
    double glide = 0;
    double gain = 1;
    /// From -1 (left) to 1 (right).
    double pan = 0;
};

/// Everything there is to know about one sound, as read from its recipe.
struct Score {
    /// Throws if the recipe is malformed.
    static Score Parse(const engine::Json& recipe, const engine::Json& instruments);

    std::vector<Note> notes;
    /// In decibels, as `Waveform::Loudness` measures it.
    float loudness = 0;
    float reverb = 0;
    /// The seconds after which a looping sound starts again.
    std::optional<double> loopLength;
};

} // namespace content
