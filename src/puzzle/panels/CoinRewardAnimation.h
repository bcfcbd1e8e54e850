#pragma once

#include "engine/core/TimedState.h"
#include "engine/scene/Component.h"
#include "puzzle/panels/CoinBarStep.h"

#include <array>

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine
namespace ui {
class CurrencyCounter;
class SlicedProgressBar;
} // namespace ui

namespace puzzle {

class CoinPrize;

/// The bar towards the next coin reward: it fills by a step and, when full, gives way to the coin and its value.
class CoinRewardAnimation : public engine::Component {
public:
    enum class State {
        HIDDEN,
        APPEARING,
        APPEARING_DELAY,
        PROGRESS_FILLING,
        PROGRESS_FILLING_DELAY,
        PROGRESS_SHOWING,
        COIN_HIGHLIGHT,
        COIN_HIGHLIGHT_DELAY,
        COIN_MOVING,
        VALUE_APPEARING,
        VALUE_SHOWING,
        COLLECTING
    };

    void Init(ui::CurrencyCounter& counter);
    /// `value` is what a full bar pays.
    void Reset(CoinBarStep step, int value);
    void AnimateProgress();
    void AnimateCollection(bool coinsMultiplied, int multipliedValue);
    /// Jumps to where it next rests.
    void Skip();
    /// Resting: on the bar, on the coin's value, or after the collection.
    bool done() const;

private:
    static constexpr std::array STATE_DURATION{0.0f, 0.25f, 0.35f, 0.45f, 0.25f, 0.0f,
                                               0.5f, 0.5f,  0.25f, 0.25f, 0.0f,  0.0f};

    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);
    State nextState() const;
    /// Of the animation that plays in `state`, from 0 before it to 1 after it.
    float ProgressOf(State state) const;
    void Pose();

    engine::TimedState<State> m_state{State::HIDDEN};
    CoinBarStep m_step;
    int m_shownProgress = -1;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Ref<engine::CanvasGroup> m_bar;
    engine::Ref<ui::SlicedProgressBar> m_progressFill;
    engine::Ref<engine::Text> m_progressText;
    engine::Ref<CoinPrize> m_prize;
};

} // namespace puzzle
