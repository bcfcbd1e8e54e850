/*
 * Checks the synthesizer on tiny scores and then the finished sounds in the build folder, which
 * must exist before these tests run. Scores are parsed from a line of notes and rendered to
 * samples, whose pitch, level and edges are measured. The finished files are read into the same
 * waveform type, so the same measures apply to them.
 */
#include "content/core/Files.h"
#include "content/sounds/Synthesizer.h"
#include "support/Folders.h"

#include <gmock/gmock.h>
#include <sndfile.hh>

using namespace content;
using namespace engine;

namespace {

std::filesystem::path Built(const std::string& path) {
    return support::BuildFolder() / "resources" / path;
}

Waveform ReadSound(const std::string& path) {
    SndfileHandle reader(Built(path).c_str());
    Waveform sound;
    // The files are taken to be stereo, with left and right samples alternating. A file without
    // frames gives an empty waveform, which the callers assert against.
    std::vector<float> samples(static_cast<std::size_t>(reader.frames()) * 2);
    reader.read(samples.data(), std::ssize(samples));
    for (std::size_t i = 0; i < samples.size(); ++i)
        sound.channels[i % 2].push_back(samples[i]);
    return sound;
}

Score ScoreOf(std::string_view notes) {
    const Json instruments = ParseJson(R"({"pure": {"attack": 0.01, "release": 0.01, "partials": [[1, 1, 100]]}})");
    const Json part = {{"instrument", "pure"}, {"step", 0.5}, {"notes", notes}};
    // Without reverb, a rest is truly silent.
    return Score::Parse({{"reverb", 0}, {"parts", Json::array({part})}}, instruments);
}

} // namespace

TEST(SoundsTest, NotesSoundAtTheirPitchAndTime) {
    // Each sign but the bar line lasts half a second: A4 is held until 1.0, the rest ends at 1.5,
    // and C#6 ends at 2.0.
    const std::vector<float> samples = Synthesize(ScoreOf("A4 - | . C#6")).channels[0];
    const auto frequency = [&](double from, double to) {
        int cycles = 0;
        // Counts the upward crossings of zero; silence has none. In half a second one cycle more
        // or less shifts the result by 2 Hz, hence the wider tolerance for C#6.
        for (std::size_t i = Waveform::FramesIn(from); i < Waveform::FramesIn(to); ++i)
            cycles += samples.at(i) <= 0 && samples.at(i + 1) > 0;
        return cycles / (to - from);
    };

    EXPECT_NEAR(frequency(0, 1), 440, 2);
    // Starts a little late to let the first note's release of 0.01 seconds die away.
    EXPECT_EQ(frequency(1.1, 1.4), 0);
    EXPECT_NEAR(frequency(1.5, 2), 1108.7, 3);
    for (const char* notes : {"H4", "A", "Ab4", "C4+x", ". ."})
        EXPECT_THROW(ScoreOf(notes), std::runtime_error) << notes;
}

TEST(SoundsTest, EvenLoudNoiseIsUnclippedAndTheSameEveryTime) {
    Score score = ScoreOf("C5");
    score.notes[0].instrument.noise.emplace();
    // Asks for far more than fits, so that the peak limit decides the level.
    score.loudness = 0;

    const Waveform sound = Synthesize(score);

    EXPECT_FLOAT_EQ(sound.Peak(), MAX_PEAK);
    EXPECT_TRUE(sound.channels == Synthesize(score).channels);
}

TEST(SoundsTest, EveryEffectIsShortEvenlyLoudAndFreeOfClicks) {
    const Json effects = ReadJsonInput(Built("JSON/SoundEffects.json")).at("effects");
    ASSERT_FALSE(effects.empty());
    for (const Json& effect : effects) {
        for (const Json& file : effect.at("files")) {
            SCOPED_TRACE(file.get<std::string>());
            const Waveform sound = ReadSound(file.get<std::string>() + ".wav");
            ASSERT_GT(sound.frames(), 0u);
            EXPECT_LT(sound.frames(), Waveform::FramesIn(3));
            EXPECT_LT(sound.Peak(), 0.75f);
            EXPECT_NEAR(sound.Loudness(), -22.5, 4);
            // A sound that starts or stops away from zero makes a step, which is heard as a click.
            for (const std::vector<float>& channel : sound.channels)
                EXPECT_LT(std::abs(channel.front()) + std::abs(channel.back()), 0.001f);
        }
    }
}

TEST(SoundsTest, TheMusicLoopsWithoutAClickOrAGap) {
    const Json tracks = ReadJsonInput(Built("JSON/Music.json")).at("tracks");
    Waveform music = ReadSound(tracks.at("loop").get<std::string>() + ".flac");
    ASSERT_GE(music.frames(), Waveform::FramesIn(45));
    EXPECT_LT(music.Peak(), 0.75f);
    const float loudness = music.Loudness();

    // The tenth of a second on each side of the seam.
    const std::size_t seam = Waveform::FramesIn(0.1);
    // Moves the last tenth to the front, so that the end runs into the beginning as it does in a
    // loop. Cutting to two tenths then leaves the seam in the middle.
    for (std::vector<float>& channel : music.channels)
        std::ranges::rotate(channel, channel.end() - static_cast<std::ptrdiff_t>(seam));
    music.Resize(2 * seam);

    // A gap at the seam would pull this stretch far below the level of the whole track.
    EXPECT_GT(music.Loudness(), loudness - 10);
    // A straight slope gives 0 here, while a sudden step from 0 to 0.01 gives 0.01 and fails.
    for (const std::vector<float>& channel : music.channels) {
        // A click is a kink, far sharper than the curve of any soft note.
        for (std::size_t i = 1; i + 1 < channel.size(); ++i)
            ASSERT_LT(std::abs(channel[i - 1] - 2 * channel[i] + channel[i + 1]), 0.005f) << i;
    }
}
