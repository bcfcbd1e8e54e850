#pragma once

#include "engine/core/TimedState.h"
#include "engine/scene/Component.h"

#include <array>
#include <functional>

namespace engine {
class CanvasGroup;
}
namespace ui {
class CurrencyCounter;
}

namespace puzzle {

class GiftAnimation;
class MultiplierOffer;

/// Covers a screen to open a gift of coins, pays them, and offers a video that multiplies them.
/// Its template is "Prefabs/Game/GiftPanel".
class GiftPanel : public engine::Component {
public:
    /// What the gift is for.
    enum class Mode { DAILY_PUZZLE, WORLD_COMPLETE };
    enum class State {
        HIDDEN,
        DELAY,
        FADING_IN,
        TITLE_APPEARING,
        TITLE_APPEARING_DELAY,
        GIFT_OPENING,
        GIFT_OPENING_DELAY,
        BUTTONS_APPEARING,
        WAITING_FOR_INPUT,
        COIN_COLLECTING,
        COIN_COLLECTING_DELAY,
        FADING_OUT
    };

    void Init();
    /// The panel pays the reward itself. The callback comes once it has faded out.
    void Show(Mode mode, int coinReward, int rewardMultiplier, std::function<void()> closeCallback = {},
              float delay = 0);
    /// At once, without the callback.
    void Hide() { SetState(State::HIDDEN); }
    /// Jumps to the player's choice or, after it, to the end of the coin's flight.
    void SkipAnimation();
    State state() const { return m_state; }

private:
    static constexpr std::array STATE_DURATION{0.0f,  0.0f,  0.25f, 0.25f, 0.15f, 0.0f,
                                               0.15f, 0.25f, 0.0f,  0.0f,  0.5f,  0.25f};

    bool lively() const override { return m_state != State::WAITING_FOR_INPUT; }
    void Update(const engine::FrameTime& time) override;
    void OnApplicationQuit() override;
    void SetState(State state);
    void Pose();
    bool IsStateOver() const;
    /// Pays at the first call after `Show`.
    void AwardCoins();

    engine::TimedState<State> m_state{State::HIDDEN};
    Mode m_mode = Mode::DAILY_PUZZLE;
    float m_delay = 0;
    int m_coinReward = 0;
    bool m_paid = false;
    std::function<void()> m_closeCallback;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Ref<ui::CurrencyCounter> m_coinCounter;
    engine::Ref<engine::CanvasGroup> m_buttonsContainer;
    engine::Ref<MultiplierOffer> m_offer;
    engine::Ref<GiftAnimation> m_giftAnimation;
};

} // namespace puzzle
