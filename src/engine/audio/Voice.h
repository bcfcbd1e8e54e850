#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDecoder.h"

#include <AL/al.h>

#include <array>
#include <vector>

namespace engine {

/// One playing of a clip in OpenAL, which it keeps about two seconds ahead of the ear. Private to AudioSource.
class Voice {
public:
    Voice(AudioClip clip, const AudioSource::Settings& settings);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Apply(const AudioSource::Settings& settings);
    /// Decodes more and keeps the sound going. False once all of it has been heard.
    bool Feed();
    void Pause() { alSourcePause(m_source); }

private:
    static constexpr int BUFFERS_PER_SECOND = 4;

    ALint Query(ALenum property) const;
    void Queue(ALuint buffer);

    AudioClip m_clip;
    std::unique_ptr<SoundDecoder> m_decoder;
    std::vector<float> m_samples;
    ALuint m_source = 0;
    std::array<ALuint, 2 * BUFFERS_PER_SECOND> m_buffers{};
    bool m_loop = false;
};

} // namespace engine
