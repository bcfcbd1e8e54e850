#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

#include <memory>
#include <optional>

namespace engine {

class Audio;
class Voice;

/// Plays one clip at a time. The listener is at the origin.
class AudioSource {
public:
    /// How a clip sounds.
    struct Settings {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        /// A spatial sound comes from `position`, and fades linearly to nothing between the two distances.
        bool spatial = false;
        Vec3 position;
        float minDistance = 1;
        float maxDistance = 500;
    };

    explicit AudioSource(Audio& audio);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::optional<AudioClip>& clip() const { return m_clip; }
    /// Stops what is playing.
    void SetClip(std::optional<AudioClip> clip);

    float volume() const { return m_settings.volume; }
    float pitch() const { return m_settings.pitch; }
    bool loop() const { return m_settings.loop; }
    Vec3 position() const { return m_settings.position; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetLoop(bool loop);
    void SetSpatial(bool spatial);
    void SetPosition(Vec3 position);
    void SetDistanceRange(float min, float max);

    /// Plays on when paused, and from the start otherwise. Without a clip it does nothing.
    void Play();
    void Pause();
    void Stop();
    bool playing() const { return m_state == State::PLAYING; }

private:
    friend class Audio;

    enum class State { STOPPED, PLAYING, PAUSED };

    void Update(float deltaSeconds);
    void ApplySettings();

    Audio* m_audio;
    std::optional<AudioClip> m_clip;
    Settings m_settings;
    State m_state = State::STOPPED;
    /// Seconds of the clip played; it stands in for the voice where nothing can be heard.
    float m_time = 0;
    std::unique_ptr<Voice> m_voice;
};

} // namespace engine
