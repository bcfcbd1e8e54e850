#pragma once

#include "engine/core/TimedState.h"
#include "ui/menus/ButtonHost.h"

#include <array>
#include <functional>

namespace engine {
class CanvasGroup;
}
namespace ui {
class CurrencyCounter;
class FadeZoomAnimation;
} // namespace ui

namespace puzzle {

class CoinRewardAnimation;
class Board;
class LevelCompleteButtons;
class MultiplierOffer;
class StarAnimation;

/// Follows a solved level: shows the star and the progress towards the next coin reward, pays that reward when it is
/// due, and waits for the player to go on. Its template is "Prefabs/Game/LevelCompletePanel".
class LevelCompletePanel : public ui::ButtonHost {
public:
    enum class State {
        HIDDEN,
        TITLE_APPEARING,
        TITLE_APPEARING_DELAY,
        STAR_ANIMATION,
        STAR_ANIMATION_DELAY,
        COIN_PROGRESS,
        COIN_PROGRESS_DELAY,
        COIN_BUTTONS_APPEARING,
        WAITING_FOR_INPUT_COIN,
        COIN_COLLECTING,
        COIN_COLLECTING_DELAY,
        BUTTONS_APPEARING,
        WAITING_FOR_INPUT_NEXT,
        FADING_OUT
    };
    /// With whether the completion counted towards the coin reward.
    using CloseCallback = std::function<void(bool)>;

    void Init(const Board& board, ui::CurrencyCounter& starCounter, ui::CurrencyCounter& coinCounter);
    /// A reward that is due is paid here, before anything is animated.
    void Show(bool starEarned, bool coinRewardProgress, CloseCallback closeCallback);
    void Hide() { SetState(State::HIDDEN); }
    /// Jumps to the next point at which the panel waits for the player.
    void SkipAnimation();
    State state() const { return m_state; }

private:
    static constexpr std::array STATE_DURATION{0.0f,  0.0f, 0.25f, 0.0f,  0.65f, 0.0f, 0.15f,
                                               0.25f, 0.0f, 0.0f,  0.75f, 0.0f,  0.0f, 0.25f};

    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;
    void LateUpdate(const engine::FrameTime& time) override;
    void OnButtonClicked(std::string_view name) override;
    bool IsInputEnabled() const override;
    void SetState(State state);
    bool IsStateOver() const;
    State nextState() const;

    engine::TimedState<State> m_state{State::HIDDEN};
    bool m_starEarned = false;
    bool m_coinRewardProgress = false;
    bool m_coinRewardAwarded = false;
    CloseCallback m_closeCallback;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Ref<ui::FadeZoomAnimation> m_titleAnimation;
    engine::Ref<StarAnimation> m_starAnimation;
    engine::Ref<CoinRewardAnimation> m_coinRewardAnimation;
    engine::Ref<MultiplierOffer> m_offer;
    engine::Ref<LevelCompleteButtons> m_buttons;
    engine::Ref<ui::FadeZoomAnimation> m_buttonsAnimation;
};

} // namespace puzzle
