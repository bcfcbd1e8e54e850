#pragma once

#include "engine/core/TimedState.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class Material;
}

namespace ui {

/// Sweeps a band of light across a material with the parameters "_ShineWidth", "_ShineLocation" and "_ShineFactor".
class ShineEffect : public engine::Component {
public:
    enum class State { HIDDEN, DELAY, ANIMATING };

    static constexpr float DEFAULT_DELAY = 0.75f;
    static constexpr float DEFAULT_ANIMATING_DURATION = 0.75f;
    static constexpr float DEFAULT_WIDTH = 0.15f;

    /// Does nothing for a material that lacks the parameters.
    void Play(std::shared_ptr<engine::Material> material, float delay = DEFAULT_DELAY,
              float duration = DEFAULT_ANIMATING_DURATION, float width = DEFAULT_WIDTH);
    /// Sweeps the material of the last play or, at first, that of the object's graphic.
    void Play(float delay = DEFAULT_DELAY, float duration = DEFAULT_ANIMATING_DURATION, float width = DEFAULT_WIDTH) {
        Play(nullptr, delay, duration, width);
    }
    /// For a graphic under a mask. Masks only clip here, so it needs nothing more than `Play`.
    void PlayMasked(float delay = DEFAULT_DELAY, float duration = DEFAULT_ANIMATING_DURATION,
                    float width = DEFAULT_WIDTH) {
        Play(delay, duration, width);
    }
    void Stop() { SetState(State::HIDDEN); }
    bool playing() const { return m_state != State::HIDDEN; }

private:
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);
    void ShowBand(float progress, float factor);

    engine::TimedState<State> m_state{State::HIDDEN};
    std::shared_ptr<engine::Material> m_material;
    float m_delay = 0;
    float m_duration = 0;
    float m_width = 0;
    float m_factor = 0;
    float m_factorVelocity = 0;
};

} // namespace ui
