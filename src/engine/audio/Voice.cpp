/*
 * Streams a clip through one OpenAL source and a ring of buffers. The constructor fills and queues
 * them without starting the source; the first Feed does that. Later calls take back the buffers
 * that were heard, refill them from the decoder and queue them again, until the decoder runs out
 * and the queue drains.
 */
#include "engine/audio/Voice.h"

#include <AL/alext.h>

namespace engine {

// Each buffer holds a quarter of a second in whole frames: stereo at 44100 Hz takes 11025 * 2 =
// 22050 floats.
Voice::Voice(AudioClip clip, const AudioSource::Settings& settings)
    : m_clip(std::move(clip)), m_decoder(m_clip.Open()),
      m_samples(static_cast<std::size_t>(m_decoder->sampleRate() / BUFFERS_PER_SECOND) * m_decoder->channels()) {
    alGenSources(1, &m_source);
    alGenBuffers(m_buffers.size(), m_buffers.data());
    Apply(settings);
    for (const ALuint buffer : m_buffers)
        Queue(buffer);
}

Voice::~Voice() {
    // The source goes first, because OpenAL refuses to delete buffers still queued on one.
    alDeleteSources(1, &m_source);
    alDeleteBuffers(m_buffers.size(), m_buffers.data());
}

void Voice::Apply(const AudioSource::Settings& settings) {
    m_loop = settings.loop;
    const Vec3 position = settings.spatial ? settings.position : Vec3();
    alSourcef(m_source, AL_GAIN, settings.volume);
    alSourcef(m_source, AL_PITCH, settings.pitch);
    alSourcei(m_source, AL_SOURCE_SPATIALIZE_SOFT, settings.spatial ? AL_TRUE : AL_FALSE);
    alSource3f(m_source, AL_POSITION, position.x, position.y, position.z);
    alSourcef(m_source, AL_REFERENCE_DISTANCE, settings.minDistance);
    alSourcef(m_source, AL_MAX_DISTANCE, settings.maxDistance);
}

bool Voice::Feed() {
    // Asked first: a source that ran dry after the refill would play its old buffers again.
    const bool running = Query(AL_SOURCE_STATE) == AL_PLAYING;
    for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_source, 1, &buffer);
        Queue(buffer);
    }
    if (Query(AL_BUFFERS_QUEUED) == 0)
        return false;
    // True at the first call, after a pause, and when the queue ran dry between two calls.
    if (!running)
        alSourcePlay(m_source);
    return true;
}

ALint Voice::Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(m_source, property, &value);
    return value;
}

void Voice::Queue(ALuint buffer) {
    const std::span<float> samples = m_decoder->Read(m_samples, m_loop);
    // At the end of the sound the buffer stays out of the queue, which lets Feed see it become
    // empty.
    if (samples.empty())
        return;
    alBufferData(buffer, m_decoder->channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), m_decoder->sampleRate());
    alSourceQueueBuffers(m_source, 1, &buffer);
}

} // namespace engine
