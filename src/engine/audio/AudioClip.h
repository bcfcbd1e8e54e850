#pragma once

#include "engine/io/Bytes.h"

#include <filesystem>
#include <memory>

namespace engine {

class SoundDecoder;

/// A mono or stereo sound file (WAV, Ogg Vorbis, FLAC). It stays encoded, and is decoded bit by bit while it plays.
/// Copies share the data.
class AudioClip {
public:
    /// Throws std::runtime_error if the data is no such sound.
    explicit AudioClip(Bytes encoded);
    /// The same for a sound that stays on the disk.
    static AudioClip FromFile(std::filesystem::path file);

    /// In seconds.
    float length() const { return m_length; }
    /// A reader at the start of the sound, which the clip must outlive.
    std::unique_ptr<SoundDecoder> Open() const;

private:
    AudioClip(std::shared_ptr<const Bytes> encoded, std::filesystem::path file);

    std::shared_ptr<const Bytes> m_encoded;
    std::filesystem::path m_file;
    float m_length;
};

} // namespace engine
