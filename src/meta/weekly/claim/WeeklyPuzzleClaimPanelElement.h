#pragma once

#include "engine/canvas/Image.h"
#include "meta/weekly/claim/ClaimAnimation.h"
#include "ui/widgets/CurrencyCounter.h"

namespace meta {

/// The week's reward: a coin, "Icon", pops in and its "Value" counts up; when it is collected, the value slides into
/// the coin, which flies to the counter. Its states run in this order.
enum class WeeklyPuzzleClaimPanelElementState {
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

class WeeklyPuzzleClaimPanelElement : public ClaimAnimation<WeeklyPuzzleClaimPanelElementState> {
public:
    using State = WeeklyPuzzleClaimPanelElementState;

    void Init(ui::CurrencyCounter& counter);
    /// Hides it, ready to count up to `value`.
    void Reset(int value);
    void AnimateAppearance(float delay) { StartAfter(State::APPEARING_DELAY, delay); }
    void AnimateCollection(float delay) { StartAfter(State::COLLECTING_DELAY, delay); }

private:
    void OnEntered(State state) override;
    void Pose() override;
    float duration() const override;

    int m_value = 0;
    engine::Ref<engine::Text> m_valueText;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<ui::CurrencyCounter> m_counter;
    engine::Vec2 m_iconOrigin;
    engine::Vec2 m_valueTextOrigin;
    engine::Vec2 m_iconFlightStartPosition;
};

} // namespace meta
