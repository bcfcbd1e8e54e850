#pragma once

#include "engine/audio/AudioClip.h"

#include <optional>

namespace foundation {

/// A packed sound, by its path without ".ogg" or ".wav". Nothing if there is none, or if it is damaged, which is
/// logged.
std::optional<engine::AudioClip> LoadAudioClip(const std::string& path);

} // namespace foundation
