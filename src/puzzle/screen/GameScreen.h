/*
 * Declares a menu screen that runs as a state machine over the playing of levels. The engine's
 * callbacks and the level's events come in through private methods, and SetState() is the private
 * way from one state to the next. The parts of the screen, from the level to the gift panel and
 * the tutorial, are members that those methods share.
 */
#pragma once

#include "ui/menus/MenuScreen.h"

namespace puzzle {

// Forward declarations are enough here, as the class names these types only inside engine::Ref. A
// source file that uses their members has to include their headers.
class FreeHintTimer;
class GameHud;
class GiftPanel;
class HintButton;
class IncorrectSolutionWarning;
class Level;
class LevelCompletePanel;
class Tutorial;
class TutorialOverlay;

/// The screen "game": plays the level manager's current level, and leads from its win to whatever comes next.
class GameScreen : public ui::MenuScreen {
public:
    enum class State {
        INITIAL,
        FADING_IN,
        GAME_ON,
        HINT_TUTORIAL,
        VICTORY_ANIMATION,
        LEVEL_COMPLETE_PANEL,
        DAILY_PUZZLE_REWARD,
        LEVEL_EXITING,
        LEVEL_ENTERING,
        FADING_OUT,
        INTERSTITIAL,
        DONE
    };

    // Other code can read the state but not change it, since both SetState() and the field are
    // private.
    State state() const { return m_state; }

private:
    void OnInit() override;
    void OnShow(const ui::Params& params) override;
    void OnHide() override;
    void OnButtonClicked(std::string_view name) override;
    void OnApplicationQuit() override;
    void Update(const engine::FrameTime& time) override;

    void SetState(State state);
    void UpdatePlay();
    void SkipAnimations();
    void LoadLevel(bool hidden);
    void EnterNextLevel();
    void ShowDailyPuzzleReward();
    void DestroyTutorial();
    /// Fades out, shows an interstitial if one is due, and goes on to the destination.
    void Exit(ui::Destination destination = {});
    void OnFadedOut();

    void OnLevelStarted();
    void OnLevelComplete(bool previouslyCompleted);
    void OnLevelCompletePanelClosed();
    void OnHintClicked();

    State m_state = State::INITIAL;
    ui::Destination m_destination;
    std::vector<engine::Subscription> m_levelEvents;
    engine::Ref<Level> m_level;
    engine::Ref<GameHud> m_hud;
    engine::Ref<HintButton> m_hintButton;
    engine::Ref<FreeHintTimer> m_freeHintTimer;
    engine::Ref<IncorrectSolutionWarning> m_incorrectSolutionWarning;
    engine::Ref<LevelCompletePanel> m_levelCompletePanel;
    engine::Ref<GiftPanel> m_giftPanel;
    engine::Ref<TutorialOverlay> m_tutorialOverlay;
    engine::Ref<Tutorial> m_tutorial;
};

} // namespace puzzle
