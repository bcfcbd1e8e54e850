#pragma once

#include "engine/canvas/Image.h"
#include "engine/core/TimedState.h"
#include "ui/widgets/CurrencyCounter.h"

namespace meta {

/// The week's reward: a coin, "Icon", pops in and its "Value" counts up; when it is collected, the value slides into
/// the coin, which flies to the counter.
class WeeklyPuzzleClaimPanelElement : public engine::Component {
public:
    enum class State {
        INITIAL,
        APPEARING_DELAY,
        ICON_APPEARING,
        VALUE_COUNTING,
        IDLE,
        COLLECTING_DELAY,
        VALUE_MOVING,
        ICON_MOVING,
        DONE
    };

    void Init(ui::CurrencyCounter& counter);
    /// Hides it, ready to count up to `value`.
    void Reset(int value);
    void AnimateAppearance(float delay);
    void AnimateCollection(float delay);
    /// Does nothing: the claim is always played in full.
    void Skip() {}
    bool animating() const { return !m_state.IsAnyOf(State::INITIAL, State::IDLE, State::DONE); }

private:
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);
    float duration() const;
    void Pose();

    engine::TimedState<State> m_state{State::INITIAL};
    float m_delayDuration = 0;
    int m_value = 0;
    engine::Ref<engine::Text> m_valueText;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<ui::CurrencyCounter> m_counter;
    engine::Vec2 m_iconOrigin;
    engine::Vec2 m_valueTextOrigin;
    engine::Vec2 m_iconFlightStartPosition;
};

} // namespace meta
