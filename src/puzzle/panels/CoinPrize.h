#pragma once

#include "engine/core/TimedState.h"
#include "engine/scene/Component.h"
#include "ui/animations/Flight.h"

#include <array>

namespace engine {
class Text;
}
namespace ui {
class CurrencyCounter;
class ShineEffect;
} // namespace ui

namespace puzzle {

/// A coin with its value beside it. When it is collected, a multiplied value pulses; then the coin flies to a counter.
/// Its parts are "CoinRewardIcon" and "CoinRewardValueText".
/// Template keys: "multiplyDelay", "flightDuration", "ignoreTimescale".
class CoinPrize : public engine::Component {
public:
    enum class State {
        RESTING,
        VALUE_MULTIPLYING_PRE_DELAY,
        VALUE_MULTIPLYING_GROWING,
        VALUE_MULTIPLYING_SHRINKING,
        VALUE_MULTIPLYING_DELAY,
        VALUE_DISAPPEARING,
        COIN_FLYING,
        DONE
    };

    void Init(ui::CurrencyCounter& counter);
    /// Puts the coin back where the template has it.
    void Reset();
    void ShowValue(int coins);
    void SetValueAlpha(float alpha);
    /// From the coin's place in the template.
    void SetCoinOffset(engine::Vec2 offset) { m_coin->SetLocalPosition(m_coinOrigin + offset); }
    ui::ShineEffect& shine() const { return *m_shine; }

    void Collect(bool multiplied, int multipliedValue);
    /// Ends the collection with the new balance on the counter.
    void Skip() { SetState(State::DONE); }
    bool done() const { return m_state == State::DONE; }

private:
    /// The template gives the two that are missing here.
    static constexpr std::array STATE_DURATION{0.0f, 0.0f, 0.1f, 0.45f, 0.35f, 0.25f, 0.0f, 0.0f};

    void Configure(engine::Properties& properties) override;
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);
    float duration() const;
    void Pose();

    engine::TimedState<State> m_state{State::RESTING};
    float m_multiplyDelay = 0.35f;
    ui::Flight m_flight{.duration = 0.75f, .curveOffset = {100, 400}, .endScale = 0.85f};
    bool m_ignoreTimescale = false;
    engine::Ref<ui::CurrencyCounter> m_counter;
    engine::Ref<engine::SceneObject> m_coin;
    engine::Ref<ui::ShineEffect> m_shine;
    engine::Ref<engine::Text> m_valueText;
    engine::Vec2 m_coinOrigin;
    engine::Vec2 m_flightStartPosition;
    int m_multipliedValue = 0;
};

} // namespace puzzle
