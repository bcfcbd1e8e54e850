/*
 * Plays music and sound effects on a test stage and checks volumes, pauses, limits and callbacks.
 * The fixture sets the volume modifiers and packs a tone and both indexes before a manager is
 * started, as the managers find their tracks, tags and effects there. The tests then let time pass
 * with Wait and look at the sources or the profile's audio settings.
 */
#include "FoundationFixture.h"
#include "foundation/audio/MusicManager.h"
#include "foundation/audio/SoundEffectManager.h"
#include "foundation/profile/Profile.h"
#include "support/Sounds.h"

using namespace engine;
using namespace foundation;

namespace {

class Sound : public FoundationFixture {
protected:
    Sound() {
        config().ParseConfigText(R"({"settings": {"musicVolumeModifier": 0.8, "sfxVolumeModifier": 0.5}})");
        Pack("Tone.wav", support::MakeTone(1));
        Pack(MusicManager::PATH, R"({"tracks": {"one": "Tone", "two": "Tone"}})");
        Pack(SoundEffectManager::PATH, R"({"tags": {"few": {"limit": 2}, "many": {"limit": 0}}, "effects": {
            "a": {"files": ["Tone"], "tags": ["few"]}, "b": {"files": ["Tone"], "tags": ["few", "many"]},
            "free": {"files": ["Tone"], "tags": ["many"]}, "silent": {"files": ["", "Absent"], "tags": ["few"]}}})");
    }

    static ProfileSettings::Audio& settings() { return Profile::instance().settings().audio; }
};

TEST_F(Sound, MusicCrossFadesOnUnscaledTimeAndHoldsWhilePaused) {
    auto& music = Start<MusicManager>();
    m_stage.runtime().SetTimeScale(0);
    music.Play("one");
    const AudioSource& one = *music.currentTrack();
    music.CrossFade("two", 2);
    const AudioSource& two = *music.currentTrack();
    m_stage.Wait(0.5);
    music.Pause();
    m_stage.Wait(1);
    EXPECT_FALSE(one.playing() || two.playing());
    // A quarter of the 2 second fade has passed: 0.8 * 0.75 = 0.6 and 0.8 * 0.25 = 0.2. The second
    // spent paused adds nothing, and the time scale of 0 doesn't hold the fade up.
    EXPECT_NEAR(one.volume(), 0.6, 0.01);
    EXPECT_NEAR(two.volume(), 0.2, 0.01);

    music.Resume();
    // Asking for the track that is already fading in must not start a new fade: 1.5 seconds of the
    // first one remain, so waiting 1.6 is enough.
    music.CrossFade("two", 100);
    m_stage.Wait(1.6);
    EXPECT_FALSE(one.playing());
    EXPECT_TRUE(two.playing());
    EXPECT_FLOAT_EQ(two.volume(), 0.8f);

    music.CrossFade("absent", 1);
    m_stage.Wait(1.1);
    EXPECT_FALSE(two.playing());
}

TEST_F(Sound, MusicIsHeardAgainAfterAStopAndNoFadeLeavesATrackBehind) {
    auto& music = Start<MusicManager>();
    music.Play("one");
    const AudioSource& one = *music.currentTrack();
    music.CrossFade("two", 5);
    music.CrossFade("absent", 5);
    EXPECT_FALSE(one.playing());

    music.Stop();
    music.Play("one");
    EXPECT_TRUE(one.playing());
    EXPECT_FLOAT_EQ(one.volume(), 0.8f);
}

TEST_F(Sound, TheVolumeReachesTheProfileButMutingNeverDoes) {
    auto& music = Start<MusicManager>();
    music.CrossFade("one", 1);
    music.SetVolume(0.5f);
    music.SetMuted(true);
    m_stage.Wait(1.1);
    EXPECT_EQ(music.currentTrack()->volume(), 0);
    EXPECT_EQ(settings().musicVolume, 0.5f);
    music.SetMuted(false);
    // The profile's 0.5 times the modifier 0.8. Volume and muting both changed in the middle of
    // the fade, which must not bring the old loudness back.
    EXPECT_FLOAT_EQ(music.currentTrack()->volume(), 0.4f);
}

TEST_F(Sound, ATagLimitsItsEffectsUntilOneEndsAndRefusalsCountNothing) {
    auto& sounds = Start<SoundEffectManager>();
    for (const char* id : {"silent", "silent", "silent", "unknown", ""})
        EXPECT_FALSE(sounds.Play(id)) << id;
    SoundEffect* first = sounds.Play("a");
    // These two fill the limit of 2 on `few`. The looping `b` keeps its place, so only the end of
    // `first` makes room. A limit of 0, as on `many`, means no limit.
    ASSERT_TRUE(first && sounds.Play("b", {.loop = true}));
    EXPECT_FALSE(sounds.Play("a"));
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(sounds.Play("free"));

    sounds.Pause();
    m_stage.Wait(2);
    EXPECT_FALSE(sounds.Play("a"));
    sounds.Resume();
    m_stage.Wait(1.1);
    // Stop gives false for an effect that has already ended. The next Play hands out the same
    // object again, so a kept pointer may come to stand for a later sound.
    EXPECT_FALSE(first->Stop());
    EXPECT_EQ(sounds.Play("a"), first);
    EXPECT_FALSE(sounds.Play("a"));
}

TEST_F(Sound, OnlyAnEffectThatEndsByItselfCallsBack) {
    settings().effectsVolume = 0.5f;
    auto& sounds = Start<SoundEffectManager>();
    int finished = 0;
    SoundEffect* encore = nullptr;
    SceneObject& follower = m_stage.root().CreateChild("Follower");
    const SoundOptions options{.attach = follower, .volume = 0.5f, .onFinished = [&](SoundEffect& effect) {
                                   ++finished;
                                   effect.Stop();
                                   encore = sounds.Play("free");
                               }};
    // This one is ended by Clear, the next plays out although its follower is destroyed, and the
    // looping one doesn't end, so the callback runs once.
    Ref<SoundEffect> stopped = sounds.Play("free", options);
    EXPECT_EQ(sounds.Play("free", options)->volume(), 0.125f);
    SoundEffect::Clear(stopped);
    follower.Destroy();
    sounds.Play("free", {.loop = true});

    m_stage.Wait(1.5);
    ASSERT_EQ(finished, 1);
    EXPECT_EQ(encore->state(), SoundEffect::State::PLAYING);
}

} // namespace
