#pragma once

#include "engine/audio/AudioClip.h"

#include <optional>

namespace foundation {

/// A packed sound, by its path without ".wav", ".flac" or ".ogg". Nothing if it is missing or, with a warning, damaged.
std::optional<engine::AudioClip> LoadAudioClip(const std::string& path);

} // namespace foundation
