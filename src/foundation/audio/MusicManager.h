#pragma once

#include "engine/audio/AudioSource.h"
#include "foundation/managers/ManagerBase.h"

#include <map>
#include <optional>

namespace foundation {

/// Plays one looping music track at a time, and cross-fades between them. An id without a track means silence.
class MusicManager : public Manager<MusicManager> {
public:
    static constexpr std::string_view PATH = "JSON/Music.json";

    void Init() override;

    /// The player's setting, from 0 to 1.
    float volume() const { return m_masterVolume; }
    /// Writes it into the profile, but does not save.
    void SetVolume(float volume);
    bool muted() const { return m_muted; }
    /// Silences the music for a while, as an ad needs. The player's setting and the profile are left alone.
    void SetMuted(bool muted);

    void Play(std::string_view id);
    void CrossFade(std::string_view id, float duration);
    void Stop();
    void Pause();
    void Resume();

    /// Null during silence.
    const engine::AudioSource* currentTrack() const { return m_currentTrack; }

private:
    struct Fade {
        float duration = 0;
        float timer = 0;
        bool paused = false;
    };

    void OnCreated() override;
    void Update(const engine::FrameTime& time) override;
    engine::AudioSource* FindTrack(std::string_view id);
    void StopPreviousTrack();
    void ApplyVolume();

    std::map<std::string, engine::AudioSource, std::less<>> m_tracks;
    engine::AudioSource* m_currentTrack = nullptr;
    /// The track that is fading out.
    engine::AudioSource* m_previousTrack = nullptr;
    std::optional<Fade> m_fade;
    float m_masterVolume = 0;
    float m_masterVolumeModifier = 0;
    bool m_muted = false;
};

} // namespace foundation
