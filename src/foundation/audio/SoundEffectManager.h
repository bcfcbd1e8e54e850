#pragma once

#include "engine/core/Json.h"
#include "foundation/audio/SoundEffect.h"
#include "foundation/managers/ManagerBase.h"

#include <deque>
#include <map>

namespace foundation {

/// Plays the sound effects by id, on a pool of players that grows when all are busy.
class SoundEffectManager : public Manager<SoundEffectManager> {
public:
    static constexpr std::string_view PATH = "JSON/SoundEffects.json";

    /// With the effect's id.
    engine::Event<std::string_view> OnPlayed;

    void Init() override;

    /// The player's setting, from 0 to 1.
    float volume() const { return m_masterVolume; }
    /// Writes it into the profile, but does not save.
    void SetVolume(float volume);

    /// Null when nothing plays: the id is unknown, or the effect refuses.
    SoundEffect* Play(std::string_view id, SoundOptions options = {});
    void Stop();
    void Pause();
    void Resume();

private:
    static constexpr int INITIAL_POOL_SIZE = 4;

    void OnCreated() override;
    void Update(const engine::FrameTime& time) override;
    SoundEffectProperties ReadEffect(const engine::Json& definition);
    SoundEffect& FreePlayer();

    std::map<std::string, SoundEffectTag, std::less<>> m_tags;
    std::map<std::string, SoundEffectProperties, std::less<>> m_properties;
    std::deque<SoundEffect> m_effects;
    float m_masterVolume = 0;
    float m_masterVolumeModifier = 0;
};

/// Plays an effect if the scene has a sound manager.
SoundEffect* PlaySound(std::string_view id, SoundOptions options = {});

} // namespace foundation
