/*
 * Keeps one looping source per track and drives at most two at once: the current one and, during a
 * cross-fade, the one fading out. Play, CrossFade and Stop change which tracks these are, Update
 * advances the fade, and ApplyVolume derives both volumes from the setting, the mute flag and the
 * fade. A track that is fading out exists only while m_fade is set.
 */
#include "foundation/audio/MusicManager.h"

#include "engine/Runtime.h"
#include "foundation/audio/AudioClips.h"
#include "foundation/config/Config.h"
#include "foundation/config/JSONUtils.h"
#include "foundation/profile/Profile.h"
#include "foundation/utils/Easing.h"

namespace foundation {

using namespace engine;
using namespace JSONUtils;

void MusicManager::OnCreated() {
    if (!RegisterInstance())
        Log::Warning("Multiple instances of MusicManager found");
}

void MusicManager::Init() {
    const Json table = LoadResource(PATH);
    if (table.is_null())
        return;
    for (const auto& [id, path] : Members(Member(table, "tracks"))) {
        AudioSource& track = m_tracks.try_emplace(id, runtime().audio()).first->second;
        track.SetClip(LoadAudioClip(AsText(path)));
        track.SetLoop(true);
    }
    // Without this setting the modifier is 0, which silences all music whatever the player's
    // volume.
    m_masterVolumeModifier = Clamp01(Config::instance().GetValue("settings.musicVolumeModifier", 0.0f));
    SetVolume(Profile::instance().settings().audio.musicVolume);
    SetInitialized();
}

void MusicManager::SetVolume(float volume) {
    m_masterVolume = Clamp01(volume);
    Profile::instance().settings().audio.musicVolume = m_masterVolume;
    ApplyVolume();
}

void MusicManager::SetMuted(bool muted) {
    m_muted = muted;
    ApplyVolume();
}

void MusicManager::Play(std::string_view id) {
    AudioSource* track = FindTrack(id);
    if (track == m_currentTrack)
        return;
    if (m_currentTrack)
        m_currentTrack->Stop();
    // The track fading out is wanted again: it is stopped and let go first, so that one source
    // never holds both roles.
    if (track == m_previousTrack)
        StopPreviousTrack();
    m_currentTrack = track;
    ApplyVolume();
    if (track)
        track->Play();
}

void MusicManager::CrossFade(std::string_view id, float duration) {
    if (FindTrack(id) == m_currentTrack)
        return;
    StopPreviousTrack();
    // Emptying the current track keeps Play from stopping the outgoing one. The fade is set before
    // Play, so the new track starts at volume 0.
    m_previousTrack = std::exchange(m_currentTrack, nullptr);
    m_fade = Fade{duration};
    Play(id);
}

void MusicManager::Stop() {
    StopPreviousTrack();
    m_fade.reset();
    // The empty id finds no track, so Play stops the current one and leaves silence.
    Play({});
}

void MusicManager::Pause() {
    for (AudioSource* track : {m_currentTrack, m_previousTrack}) {
        if (track)
            track->Pause();
    }
    if (m_previousTrack)
        m_fade->paused = true;
}

void MusicManager::Resume() {
    for (AudioSource* track : {m_currentTrack, m_previousTrack}) {
        if (track && !track->playing())
            track->Play();
    }
    if (m_fade)
        m_fade->paused = false;
}

void MusicManager::Update(const FrameTime& time) {
    if (!m_fade || m_fade->paused)
        return;
    // Unscaled time keeps the fade's length independent of the game's time scale.
    m_fade->timer += time.unscaledDelta;
    if (m_fade->timer >= m_fade->duration) {
        StopPreviousTrack();
        // Reset before ApplyVolume, so that the current track gets its full volume.
        m_fade.reset();
    }
    ApplyVolume();
}

AudioSource* MusicManager::FindTrack(std::string_view id) {
    const auto found = m_tracks.find(id);
    return id.empty() || found == m_tracks.end() ? nullptr : &found->second;
}

void MusicManager::StopPreviousTrack() {
    if (AudioSource* track = std::exchange(m_previousTrack, nullptr))
        track->Stop();
}

void MusicManager::ApplyVolume() {
    const float full = m_muted ? 0 : m_masterVolume * m_masterVolumeModifier;
    // With a full volume of 0.8, half a second into a two-second fade, the share is 0.25: the new
    // track plays at 0.2 and the old one at 0.6.
    const float share = m_fade ? Easing::Apply(0.0f, 1.0f, m_fade->timer, m_fade->duration, EasingType::LINEAR) : 1;
    if (m_currentTrack)
        m_currentTrack->SetVolume(full * share);
    if (m_previousTrack)
        m_previousTrack->SetVolume(full * (1 - share));
}

} // namespace foundation
