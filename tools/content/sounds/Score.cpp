/*
 * Turns a sound's JSON recipe into a flat list of notes. Each part names an instrument, and its
 * note text is split into steps of equal length, from which every note gets its start, length and
 * pitch. Each note carries its own copy of the part's instrument and settings, so it can be played
 * without looking back at the recipe. Malformed input ends in an exception, not in a partial
 * score.
 */
#include "content/sounds/Score.h"

#include "content/core/Text.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace content {

using namespace engine;

namespace {

Instrument::Partial ParsePartial(const Json& values) {
    return {values.at(0).get<double>(), values.at(1).get<double>(), values.at(2).get<double>()};
}

Instrument ParseInstrument(const Json& recipe) {
    Instrument instrument{.attack = recipe.at("attack").get<double>(), .release = recipe.at("release").get<double>()};
    for (const Json& partial : recipe.value("partials", Json::array()))
        instrument.partials.push_back(ParsePartial(partial));
    if (recipe.contains("noise"))
        instrument.noise = ParsePartial(recipe.at("noise"));
    return instrument;
}

/// "A4" is 440 Hz; "F#5" is a sharp.
double ParsePitch(const std::string& name) {
    // A letter's position in this string is its distance in semitones from C, and the blanks stand
    // for the black keys: C is 0, F is 5, A is 9.
    constexpr std::string_view SEMITONES = "C D EF G A B";
    const bool sharp = name.size() == 3 && name[1] == '#';
    const std::size_t letter = SEMITONES.find(name[0]);
    // Reading the last character needs a name that is not empty, which holds because Words never
    // yields an empty string.
    const int octave = name.back() - '0';
    if (name.size() != (sharp ? 3 : 2) || letter == std::string_view::npos || octave < 0 || octave > 8)
        throw std::runtime_error(fmt::format("\"{}\" is not a note", name));
    // Counted in octaves from A4. "F#5" gives 1 + (5 + 1 - 9) / 12 = 0.75, so 440 * 2^0.75, about
    // 740 Hz.
    return 440 * std::exp2(octave - 4 + (static_cast<int>(letter) + sharp - 9) / 12.0);
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<std::string> ParseSteps(const Json& notes) {
    std::string text;
    for (const Json& line : notes)
        text += line.get<std::string>() + ' ';
    return Words(ReplaceAll(text, "|", " "));
}

void AddPart(const Json& part, const Json& instruments, std::vector<Note>& notes) {
    const Note model{.instrument = ParseInstrument(instruments.at(part.at("instrument").get<std::string>())),
                     .glide = part.value("glide", 0.0),
                     .gain = part.value("gain", 1.0),
                     .pan = part.value("pan", 0.0)};
    const double start = part.value("at", 0.0);
    const double stepLength = part.at("step").get<double>();
    if (start < 0 || stepLength <= 0)
        throw std::runtime_error("a part must not start before 0, and its step must be positive");

    const std::vector<std::string> steps = ParseSteps(part.at("notes"));
    for (int step = 0; step < std::ssize(steps); ++step) {
        // Steps that hold a note were already counted into its length below, so they are passed
        // over here like rests. A "-" that follows a rest is silent too.
        if (steps[step] == "." || steps[step] == "-")
            continue;
        // In "A4 - - ." the note at step 0 is held for 3 steps. With a step of 0.5 seconds it
        // lasts 1.5 seconds.
        int held = 1;
        while (step + held < std::ssize(steps) && steps[step + held] == "-")
            ++held;
        // A chord such as "C4+E4" becomes separate notes that share a start and a length.
        for (const std::string& pitch : Words(ReplaceAll(steps[step], "+", " "))) {
            Note& note = notes.emplace_back(model);
            note.start = start + step * stepLength;
            note.length = held * stepLength;
            note.frequency = ParsePitch(pitch);
        }
    }
}

} // namespace

Score Score::Parse(const Json& recipe, const Json& instruments) {
    Score score{.loudness = recipe.value("loudness", -20.0f), .reverb = recipe.value("reverb", 0.2f)};
    if (recipe.contains("loop"))
        score.loopLength = recipe.at("loop").get<double>();
    // The synthesizer uses the loop's length in frames as a divisor, so it must never come to
    // zero.
    if (score.loopLength && *score.loopLength < 1)
        throw std::runtime_error("a loop must last at least a second");
    for (const Json& part : recipe.at("parts"))
        AddPart(part, instruments, score.notes);
    if (score.notes.empty())
        throw std::runtime_error("the sound has no notes");
    return score;
}

} // namespace content
