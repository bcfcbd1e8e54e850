#pragma once

#include "engine/audio/AudioClip.h"
#include "foundation/utils/Picks.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace foundation {

/// Counts the effects of one kind that are playing, so that a burst of them does not pile up.
class SoundEffectTag {
public:
    static constexpr int UNLIMITED = -1;

    /// A limit below 1 means none.
    explicit SoundEffectTag(int limit) : m_limit(limit > 0 ? limit : UNLIMITED) {}

    int limit() const { return m_limit; }
    int count() const { return m_count; }
    bool full() const { return m_limit != UNLIMITED && m_count >= m_limit; }

    void Add() { ++m_count; }
    void Remove() { m_count = std::max(m_count - 1, 0); }
    void Reset() { m_count = 0; }

private:
    int m_limit;
    int m_count = 0;
};

/// The definition of one sound effect.
struct SoundEffectProperties {
    /// One is drawn for each play; an empty one refuses it.
    std::vector<std::optional<engine::AudioClip>> clips;
    /// Owned by the manager, and shared with the other effects of the same tag.
    std::vector<SoundEffectTag*> tags;

    std::optional<engine::AudioClip> DrawClip(engine::Random& random) const {
        return Utils::GetRandomElement(clips, random).value_or(std::nullopt);
    }
};

} // namespace foundation
