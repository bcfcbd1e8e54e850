/*
 * Plays sounds into a loopback output whose time moves only by explicit updates, so that neither a
 * sound card nor real time is involved. The tests look at whether a source still plays, or measure
 * the recorded samples.
 */
#include "engine/audio/Audio.h"

#include "engine/io/Files.h"
#include "support/LogWatch.h"
#include "support/Sounds.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Playing : public testing::Test {
protected:
    // Each update is a fiftieth of a second, so 1.4 seconds make 70 updates.
    void Run(float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 50); ++frame)
            m_audio.Update(0.02f);
    }

    /// The loudest sample of the next tenth of a second, once a change has settled.
    float Level() {
        Run(0.2f);
        // Needs a recording that was started before, since the last tenth of a second is taken
        // from its end.
        const auto& samples = m_audio.recording();
        return *std::max_element(samples.end() - Audio::RECORDING_RATE / 10, samples.end());
    }

    Audio m_audio{Audio::Output::LOOPBACK};
    AudioSource m_source{m_audio};
};

class PlayingHeardOrNot : public Playing, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(, PlayingHeardOrNot, testing::Bool());

TEST_P(PlayingHeardOrNot, ASoundLastsItsLengthOverItsPitchNotCountingPauses) {
    if (GetParam())
        m_audio.StartRecording();
    m_source.SetClip(AudioClip(support::MakeTone(5)));
    // Five seconds at double pitch last 2.5. The source plays for 1 + 1.4 = 2.4 seconds, is still
    // going, and is over at 2.6; the two pauses of 2 seconds add nothing.
    m_source.SetPitch(2);
    m_source.Play();
    Run(1);
    m_source.Pause();
    Run(2);
    m_source.Play();
    m_audio.SetPaused(true);
    Run(2);
    m_audio.SetPaused(false);
    Run(1.4f);
    EXPECT_TRUE(m_source.playing());
    Run(0.2f);
    EXPECT_FALSE(m_source.playing());
}

TEST_F(Playing, ALoopHasNoGapAndFollowsVolumeAndDistance) {
    m_audio.StartRecording();
    m_source.SetClip(AudioClip(support::MakeTone(0.33f)));
    m_source.SetLoop(true);
    m_source.Play();
    const float full = Level();
    ASSERT_GT(full, 0.2f);
    Run(5);
    const auto& samples = m_audio.recording();
    // The first 1000 samples are left out as the start of the sound. After that every stretch of
    // 60 samples must come near full level, so a gap of that length where the 0.33 second tone
    // repeats would fail.
    for (auto period = samples.begin() + 1000; samples.end() - period > 60; period += 60)
        ASSERT_GT(*std::max_element(period, period + 60), full * 0.9f) << period - samples.begin();

    m_source.SetVolume(0.5f);
    EXPECT_NEAR(Level(), full / 2, 0.01);
    m_source.SetDistanceRange(10, 30);
    // Twenty is halfway through the range from 10 to 30, which halves the sound once it is
    // spatial: half the volume times a half is a quarter.
    m_source.SetPosition({0, 0, -20});
    EXPECT_NEAR(Level(), full / 2, 0.01) << "a flat sound has no position";
    m_source.SetSpatial(true);
    EXPECT_NEAR(Level(), full / 4, 0.01);
    m_source.Stop();
    EXPECT_NEAR(Level(), 0, 0.001);
}

TEST_F(Playing, ASoundOnTheDiskIsHeardAndItsLossIsOnlyReported) {
    const TemporaryFolder folder;
    WriteFile(folder / "tone.wav", support::MakeTone(1));
    m_audio.StartRecording();
    m_source.SetClip(AudioClip::FromFile(folder / "tone.wav"));
    m_source.Play();
    EXPECT_GT(Level(), 0.2f);

    // The clip from a file depends on that file at every start, so the second Play finds nothing,
    // warns and stays silent instead of throwing.
    std::filesystem::remove(folder / "tone.wav");
    support::ExpectWarning("Cannot play a sound");
    m_source.Play();
    EXPECT_NEAR(Level(), 0, 0.001);
}

TEST(AudioClip, RejectsWhatIsNoSound) {
    EXPECT_THROW(AudioClip("RIFF, but nothing more"), std::runtime_error);
}

} // namespace
