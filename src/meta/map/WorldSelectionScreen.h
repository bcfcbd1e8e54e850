#pragma once

#include "engine/core/TimedState.h"
#include "foundation/GameMode.h"
#include "meta/map/HandHints.h"
#include "meta/map/PromptChain.h"
#include "meta/map/RatingPrompt.h"
#include "ui/menus/MenuScreen.h"

namespace puzzle {
class GiftPanel;
}
namespace services {
class BannerAdSpacer;
}
namespace ui {
class WorldLoadingOverlay;
}

namespace meta {

class LevelRequest;
class WorldSelectionScreenElement;

/// The world map, and the game's main menu. It decides what happens when; its list, buttons, hints, prompts and level
/// request do the rest. Parameter: "completed", when the player comes from a solved level.
class WorldSelectionScreen : public ui::MenuScreen {
public:
    enum class State {
        INITIAL,
        FADING_IN,
        IDLE,
        SCROLLING_DELAY,
        SCROLLING,
        LEVEL_COMPLETE_ANIMATION,
        WORLD_COMPLETE_REWARD_ANIMATION,
        TUTORIAL_PLAY,
        TUTORIAL_DAILY_PUZZLE,
        TUTORIAL_WEEKLY_PUZZLE,
        TUTORIAL_TOURNAMENT,
        LOADING,
        FADING_OUT,
        DONE,
    };

    static constexpr float SCROLL_DELAY_DURATION = 0.35f;

    State state() const { return m_state; }

private:
    using Hint = HandHints::Hint;

    void OnInit() override;
    void OnShow(const ui::Params& params) override;
    void OnButtonClicked(std::string_view name) override;
    bool IsInputEnabled() const override;
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);
    void UpdateBottomBar();

    void Arrive();
    void UpdateLevelCompleteAnimation();
    void ShowWorldCompleteGift();
    void OnGiftPanelClosed();
    void OnRateUsPopupClosed(bool, const ui::Params&) { MoveOnToNextWorld(); }
    void MoveOnToNextWorld();
    /// False when none of them is due.
    bool ShowFirstDueHint(std::initializer_list<Hint> hints);
    /// The end of the animations: shows a hint if one is due, or else hands the map to the player.
    void Settle(std::initializer_list<Hint> hints);
    void LeaveFor(std::string screen);

    void OnWorldClicked(WorldSelectionScreenElement& tile);
    void OnSaleClicked() const;
    void PlayFocusedWorld();
    void PlayFirstOpenWorld();
    void OnWorldUnlocked(foundation::GameMode mode, const std::string& worldID);
    void OnWorldLockedPopupClosed(bool canceled, const ui::Params& result);
    void OnWorldUnlockedPopupClosed(bool canceled, const ui::Params& result);
    void OnSettingsPopupClosed(bool canceled, const ui::Params& result);
    ui::Popup::ClosedCallback Callback(void (WorldSelectionScreen::*handler)(bool, const ui::Params&));

    engine::TimedState<State> m_state{State::INITIAL};
    std::string m_nextScreen;
    bool m_wasLevelCompleted = false;
    PromptChain m_prompts;
    RatingPrompt m_rating;

    engine::Ref<WorldList> m_list;
    engine::Ref<FeatureButtons> m_buttons;
    engine::Ref<HandHints> m_hints;
    engine::Ref<LevelRequest> m_request;
    engine::Ref<puzzle::GiftPanel> m_giftPanel;
    engine::Ref<ui::WorldLoadingOverlay> m_loadingOverlay;
    engine::Ref<engine::SceneObject> m_bottomBar;
    engine::Ref<services::BannerAdSpacer> m_bannerAdSpacer;
};

} // namespace meta
