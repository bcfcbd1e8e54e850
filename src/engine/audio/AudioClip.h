#pragma once

#include "engine/io/Bytes.h"

#include <memory>

namespace engine {

/// A mono or stereo sound file (WAV, Ogg Vorbis, FLAC). It stays encoded, and is decoded bit by bit while it plays.
/// Copies share the data.
class AudioClip {
public:
    /// Throws std::runtime_error if the data is no such sound.
    explicit AudioClip(Bytes encoded);

    /// In seconds.
    float length() const { return m_length; }
    const Bytes& encoded() const { return *m_encoded; }

private:
    std::shared_ptr<const Bytes> m_encoded;
    float m_length;
};

} // namespace engine
