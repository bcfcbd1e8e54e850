/*
 * Holds a sound either as shared encoded bytes or as a path, and makes a new decoder over it for
 * each reader.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundDecoder.h"

namespace engine {

AudioClip::AudioClip(Bytes encoded) : AudioClip(std::make_shared<const Bytes>(std::move(encoded)), {}) {}

// Open reads m_encoded and m_file, so m_length must stay declared after both.
AudioClip::AudioClip(std::shared_ptr<const Bytes> encoded, std::filesystem::path file)
    : m_encoded(std::move(encoded)), m_file(std::move(file)), m_length(Open()->length()) {}

AudioClip AudioClip::FromFile(std::filesystem::path file) {
    return {nullptr, std::move(file)};
}

std::unique_ptr<SoundDecoder> AudioClip::Open() const {
    if (m_encoded)
        return std::make_unique<SoundDecoder>(*m_encoded);
    return std::make_unique<SoundDecoder>(SoundDecoder::File{m_file});
}

} // namespace engine
