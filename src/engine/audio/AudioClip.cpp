#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundDecoder.h"

namespace engine {

AudioClip::AudioClip(Bytes encoded)
    : m_encoded(std::make_shared<const Bytes>(std::move(encoded))), m_length(SoundDecoder(*m_encoded).length()) {}

} // namespace engine
