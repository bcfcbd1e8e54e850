#pragma once

#include "engine/audio/AudioClip.h"

#include <optional>
#include <vector>

namespace foundation {

/// Counts the effects of one kind that are playing, so that a burst of them does not pile up.
struct SoundEffectTag {
    /// Nothing means no limit.
    std::optional<int> limit;
    int count = 0;

    bool full() const { return limit && count >= *limit; }
};

/// The definition of one sound effect.
struct SoundEffectProperties {
    /// One is drawn for each play; an empty one refuses it.
    std::vector<std::optional<engine::AudioClip>> clips;
    /// Owned by the manager, and shared with the other effects of the same tag.
    std::vector<SoundEffectTag*> tags;
};

} // namespace foundation
