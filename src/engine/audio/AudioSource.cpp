/*
 * Runs one clip through stopped, playing and paused, with a Voice making the sound when the output
 * is audible. Without a voice, Update counts m_time against the clip's length instead, so the
 * source still ends. Settings outlive the voice: each setter stores its value and passes it on to
 * a voice that exists.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Voice.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::AudioSource(Audio& audio) : m_audio(&audio) {
    audio.m_sources.push_back(this);
}

AudioSource::~AudioSource() {
    if (m_audio)
        std::erase(m_audio->m_sources, this);
}

void AudioSource::SetClip(std::optional<AudioClip> clip) {
    // Update reads m_clip only while playing, so stopping first keeps it from meeting an empty
    // clip.
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_settings.volume = Clamp01(volume);
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    // At a pitch of zero a sound would never end.
    m_settings.pitch = std::max(pitch, 0.01f);
    ApplySettings();
}

void AudioSource::SetLoop(bool loop) {
    m_settings.loop = loop;
    ApplySettings();
}

void AudioSource::SetSpatial(bool spatial) {
    m_settings.spatial = spatial;
    ApplySettings();
}

void AudioSource::SetPosition(Vec3 position) {
    m_settings.position = position;
    ApplySettings();
}

void AudioSource::SetDistanceRange(float min, float max) {
    m_settings.minDistance = min;
    m_settings.maxDistance = max;
    ApplySettings();
}

void AudioSource::Play() {
    if (!m_clip || !m_audio)
        return;
    // A paused source keeps its voice and m_time; one already playing starts over.
    if (m_state != State::PAUSED) {
        Stop();
        m_audio->OpenDevice();
        if (m_audio->audible())
            Log::CatchErrors("Cannot play a sound", [&] { m_voice = std::make_unique<Voice>(*m_clip, m_settings); });
    }
    if (m_voice)
        m_voice->Feed();
    m_state = State::PLAYING;
}

void AudioSource::Pause() {
    if (!playing())
        return;
    if (m_voice)
        m_voice->Pause();
    m_state = State::PAUSED;
}

void AudioSource::Stop() {
    m_voice.reset();
    m_time = 0;
    m_state = State::STOPPED;
}

void AudioSource::Update(float deltaSeconds) {
    if (!playing())
        return;
    m_time += deltaSeconds * m_settings.pitch;
    // Without a voice, a 3 second clip at pitch 2 ends after 1.5 seconds of updates, and a looping
    // one goes on until stopped.
    const bool goesOn = m_voice ? m_voice->Feed() : m_settings.loop || m_time < m_clip->length();
    if (!goesOn)
        Stop();
}

void AudioSource::ApplySettings() {
    if (m_voice)
        m_voice->Apply(m_settings);
}

} // namespace engine
