#pragma once

#include "engine/controls/Button.h"
#include "engine/time/DateTime.h"
#include "meta/weekly/WeeklyPuzzleBoardCompleteAnimation.h"
#include "meta/weekly/claim/WeeklyPuzzleClaimPanel.h"
#include "ui/animations/MenuButtonPressAnimation.h"
#include "ui/effects/Confetti.h"
#include "ui/menus/MenuScreen.h"
#include "ui/widgets/CountdownText.h"

#include <optional>

namespace meta {

/// The home of the weekly puzzle: shows the week's board, starts or sells its next level, reveals the region that was
/// won, and sees a finished picture through its reward into the album. It must outlive its hiding, in order to
/// remember which level it started.
class WeeklyPuzzleScreen : public ui::MenuScreen {
public:
    enum class Mode { WEEK_UNAVAILABLE, CURRENT_DAY_AVAILABLE, OTHER_DAYS_AVAILABLE, NONE_AVAILABLE, CLAIM_REWARDS };
    enum class State {
        INITIAL,
        FADING_IN,
        IDLE,
        PIECE_COMPLETE_ANIMATION,
        CLAIM_REWARDS_ANIMATION,
        COLLECT_POLAROID_ANIMATION,
        ALBUM_BUTTON_PRESS_ANIMATION,
        FADING_OUT
    };

    Mode mode() const { return m_mode; }
    State state() const { return m_state; }

private:
    void OnInit() override;
    void OnShow(const ui::Params& params) override;
    void OnButtonClicked(std::string_view name) override;
    void Update(const engine::FrameTime& time) override;

    void Refresh();
    Mode ChooseMode() const;
    void SetMode(Mode mode);
    void ShowTexts();
    void SetState(State state);
    void FinishReveal();
    void UpdateIdle(float deltaTime);
    void UpdateTimer();
    void UpdateRewardedVideoButton();
    void LeaveFor(ui::Destination destination);

    int nextLevel() const;
    /// Reads the next level first, so that one that cannot be played costs nothing, and only then goes on to `start`.
    void PlayNextLevel(void (WeeklyPuzzleScreen::*start)());
    void StartLoadedLevel();
    void BuyWithCoins();
    void BuyWithVideo();
    void OnRewardedAdCompleted();

    State m_state = State::INITIAL;
    Mode m_mode = Mode::WEEK_UNAVAILABLE;
    const puzzle::WorldProperties* m_world = nullptr;
    /// The level of `m_world` that was started from here; after the return, only while its win is being celebrated.
    std::optional<int> m_playedLevel;
    /// The midnight that is being counted down to.
    engine::DateTime m_nextDate;
    float m_modeContainerFadeVelocity = 0;

    engine::Ref<WeeklyPuzzleBoardVisual> m_visual;
    engine::Ref<WeeklyPuzzleBoardCompleteAnimation> m_boardCompleteAnimation;
    engine::Ref<ui::Confetti> m_confetti;
    engine::Ref<ui::CurrencyCounter> m_coinCounter;
    engine::Ref<engine::CanvasGroup> m_modeContainer;
    /// What each mode shows, by mode.
    std::array<engine::Ref<engine::SceneObject>, 5> m_containers;
    engine::Ref<engine::SceneObject> m_titleContainer;
    engine::Ref<engine::Text> m_titleText;
    engine::Ref<engine::Text> m_buttonPlayCoinsText;
    engine::Ref<engine::Button> m_buttonPlayRewardedVideo;
    engine::Ref<engine::Text> m_noneAvailableCaption;
    engine::Ref<ui::CountdownText> m_noneAvailableTimer;
    engine::Ref<WeeklyPuzzleClaimPanel> m_claimPanel;
    engine::Ref<ui::MenuButtonPressAnimation> m_albumButton;
};

} // namespace meta
