#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "foundation/audio/SoundEffectProperties.h"

#include <functional>

namespace foundation {

class SoundEffect;

/// How one play of an effect sounds.
struct SoundOptions {
    engine::Vec3 position;
    /// An object for the sound to follow, which makes it 3D.
    engine::Ref<engine::SceneObject> attach;
    bool loop = false;
    bool is3DSound = false;
    float volume = 1;
    float pitch = 1;
    /// Called when the sound ends by itself.
    std::function<void(SoundEffect&)> onFinished;
};

/// One pooled player of sound effects. Once it has stopped, it may be given another sound.
class SoundEffect : public engine::Referable {
public:
    enum class State { STOPPED, PLAYING, PAUSED };

    explicit SoundEffect(engine::Audio& audio);

    /// False if it is in use, a tag is at its limit, or no clip is drawn. `properties` must outlive the sound.
    bool Play(const SoundEffectProperties& properties, SoundOptions options);
    /// These three tell whether they changed the state.
    bool Stop();
    bool Pause();
    bool Resume();
    /// Follows the attached object and notices the sound's end.
    void Update();

    State state() const { return m_state; }
    float volume() const { return m_state == State::PAUSED ? 0 : m_source.volume(); }
    void SetVolume(float volume);

    /// Stops the player in `field`, if any, and empties the field.
    static void Clear(engine::Ref<SoundEffect>& field);

private:
    State m_state = State::STOPPED;
    engine::AudioSource m_source;
    const SoundEffectProperties* m_properties = nullptr;
    SoundOptions m_options;
};

} // namespace foundation
