/*
 * Plays one sound at a time on its own source, moving between stopped, playing and paused. Play
 * counts the sound in each of its tags and Stop takes it out again, so the two must stay paired.
 * Update follows an attached object and notices when the source has run out.
 */
#include "foundation/audio/SoundEffect.h"

#include "engine/Runtime.h"

namespace foundation {

using namespace engine;

SoundEffect::SoundEffect(Audio& audio) : m_source(audio) {
    m_source.SetDistanceRange(1, 30);
}

bool SoundEffect::Play(const SoundEffectProperties& properties, SoundOptions options) {
    // Refusals come before any tag is counted, so a failed Play leaves nothing to undo.
    if (m_state != State::STOPPED || std::ranges::any_of(properties.tags, &SoundEffectTag::full))
        return false;
    const auto clip = properties.DrawClip(runtime().random());
    if (!clip)
        return false;

    for (SoundEffectTag* tag : properties.tags)
        tag->Add();
    m_source.SetClip(clip);
    m_source.SetPosition(options.position);
    m_source.SetSpatial(options.is3DSound || options.attach);
    m_source.SetVolume(options.volume);
    m_source.SetLoop(options.loop);
    m_source.SetPitch(options.pitch);
    m_source.Play();
    // Only the address is kept, and Stop reads the tags through it, so the properties must outlive
    // the playback.
    m_properties = &properties;
    m_options = std::move(options);
    m_state = State::PLAYING;
    return true;
}

bool SoundEffect::Stop() {
    if (m_state == State::STOPPED)
        return false;
    for (SoundEffectTag* tag : m_properties->tags)
        tag->Remove();
    m_source.Stop();
    m_state = State::STOPPED;
    return true;
}

bool SoundEffect::Pause() {
    if (m_state != State::PLAYING)
        return false;
    m_source.Pause();
    m_state = State::PAUSED;
    return true;
}

bool SoundEffect::Resume() {
    if (m_state != State::PAUSED)
        return false;
    m_source.Play();
    m_state = State::PLAYING;
    return true;
}

void SoundEffect::Update() {
    // A paused source must not be taken for a finished one.
    if (m_state != State::PLAYING)
        return;
    if (m_options.attach)
        m_source.SetPosition({m_options.attach->worldPosition(), 0});
    if (m_source.playing())
        return;
    // Taken out before the call, so it runs once for each Play. The tags are still counted during
    // it, and a new Play is refused until Stop is called.
    if (const auto onFinished = std::exchange(m_options.onFinished, nullptr))
        onFinished(*this);
    // The callback may have stopped this player and been given it again for another sound.
    if (!m_source.playing())
        Stop();
}

void SoundEffect::SetVolume(float volume) {
    if (m_state != State::STOPPED)
        m_source.SetVolume(volume);
}

void SoundEffect::Clear(Ref<SoundEffect>& field) {
    if (const auto effect = std::exchange(field, nullptr))
        effect->Stop();
}

} // namespace foundation
