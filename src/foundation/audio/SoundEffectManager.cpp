/*
 * Reads tags and effect definitions from a JSON table and plays effects by id on a pool of
 * players. The definitions hold pointers into the tag map, so the tags are filled in first and
 * must stay there as long as the definitions do. A request is looked up, scaled by the master
 * volume and handed to the first stopped player. The frame update then lets the players notice the
 * end of their sounds, which frees them for reuse.
 */
#include "foundation/audio/SoundEffectManager.h"

#include "engine/Runtime.h"
#include "foundation/audio/AudioClips.h"
#include "foundation/config/Config.h"
#include "foundation/config/JSONUtils.h"
#include "foundation/profile/Profile.h"

namespace foundation {

using namespace engine;
using namespace JSONUtils;

void SoundEffectManager::OnCreated() {
    if (!RegisterInstance())
        object().Destroy();
}

void SoundEffectManager::Init() {
    const Json table = LoadResource(PATH);
    if (table.is_null())
        return;
    // A tag without a limit reads as 0, which its constructor turns into unlimited.
    for (const auto& [name, tag] : Members(Member(table, "tags")))
        m_tags.try_emplace(name, AsInt(Member(tag, "limit")));
    for (const auto& [id, definition] : Members(Member(table, "effects")))
        m_properties.try_emplace(id, ReadEffect(definition));
    while (std::ssize(m_effects) < INITIAL_POOL_SIZE)
        m_effects.emplace_back(runtime().audio());

    // Must precede SetVolume, which multiplies by it. Without the key it is 0, and the players are
    // given a volume of 0.
    m_masterVolumeModifier = Clamp01(Config::instance().GetValue("settings.sfxVolumeModifier", 0.0f));
    SetVolume(Profile::instance().settings().audio.effectsVolume);
    SetInitialized();
}

SoundEffectProperties SoundEffectManager::ReadEffect(const Json& definition) {
    SoundEffectProperties properties;
    for (const std::string& path : AsTexts(Member(definition, "files")))
        properties.clips.push_back(LoadAudioClip(path));
    for (const std::string& name : AsTexts(Member(definition, "tags"))) {
        if (const auto tag = m_tags.find(name); tag != m_tags.end())
            properties.tags.push_back(&tag->second);
        else
            Log::Warning("Unknown sound effect tag '{}'", name);
    }
    return properties;
}

// The profile keeps the unscaled setting, while the players get the product: 0.5 with a modifier
// of 0.8 is stored as 0.5 and applied as 0.4.
void SoundEffectManager::SetVolume(float volume) {
    m_masterVolume = Clamp01(volume);
    Profile::instance().settings().audio.effectsVolume = m_masterVolume;
    for (SoundEffect& effect : m_effects)
        effect.SetVolume(m_masterVolume * m_masterVolumeModifier);
}

SoundEffect* SoundEffectManager::Play(std::string_view id, SoundOptions options) {
    const auto properties = m_properties.find(id);
    if (id.empty() || properties == m_properties.end())
        return nullptr;
    options.volume = m_masterVolume * m_masterVolumeModifier * Clamp01(options.volume);
    SoundEffect& player = FreePlayer();
    if (!player.Play(properties->second, std::move(options)))
        return nullptr;
    // Raised only once a player has accepted the sound, so refused plays go unannounced.
    OnPlayed.Raise(id);
    return &player;
}

// Growing a deque at its end leaves references to its elements valid, so players that Play has
// already handed out survive a larger pool.
SoundEffect& SoundEffectManager::FreePlayer() {
    const auto free = std::ranges::find(m_effects, SoundEffect::State::STOPPED, &SoundEffect::state);
    return free != m_effects.end() ? *free : m_effects.emplace_back(runtime().audio());
}

void SoundEffectManager::Stop() {
    std::ranges::for_each(m_effects, &SoundEffect::Stop);
}

void SoundEffectManager::Pause() {
    std::ranges::for_each(m_effects, &SoundEffect::Pause);
}

void SoundEffectManager::Resume() {
    std::ranges::for_each(m_effects, &SoundEffect::Resume);
}

void SoundEffectManager::Update(const FrameTime&) {
    // By index, since a finishing sound's callback may grow the pool.
    for (std::size_t i = 0; i < m_effects.size(); ++i)
        m_effects[i].Update();
}

SoundEffect* PlaySound(std::string_view id, SoundOptions options) {
    SoundEffectManager* manager = SoundEffectManager::FindInstance();
    return manager ? manager->Play(id, std::move(options)) : nullptr;
}

} // namespace foundation
