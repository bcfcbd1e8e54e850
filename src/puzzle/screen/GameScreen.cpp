/*
 * Takes the player through a level, from the fade in to leaving the screen, as a state machine:
 * SetState performs what a state starts with, and Update waits for the end of those that it can
 * poll. Level events, button presses and panel callbacks also change the state. A win runs from
 * VICTORY_ANIMATION to LEVEL_COMPLETE_PANEL, from where the mode decides between a gift, the next
 * level in place and leaving. The way out goes through Exit, which stores the destination and
 * fades out; an interstitial may follow before DONE navigates. OnInit must set up the parts before
 * OnShow loads a level.
 */
#include "puzzle/screen/GameScreen.h"

#include "foundation/audio/SoundEffectManager.h"
#include "foundation/config/Config.h"
#include "foundation/profile/Profile.h"
#include "puzzle/level/Level.h"
#include "puzzle/level/LevelAnalytics.h"
#include "puzzle/panels/GiftPanel.h"
#include "puzzle/panels/LevelCompletePanel.h"
#include "puzzle/screen/FreeHintTimer.h"
#include "puzzle/screen/GameHud.h"
#include "puzzle/screen/HintButton.h"
#include "puzzle/screen/IncorrectSolutionWarning.h"
#include "puzzle/tutorials/Tutorial.h"
#include "puzzle/tutorials/TutorialOverlay.h"
#include "puzzle/worlds/DailyPuzzleManager.h"
#include "puzzle/worlds/LevelManager.h"
#include "services/ads/AdvertisingManager.h"
#include "services/analytics/Reports.h"
#include "services/rewards/WaitingRewards.h"
#include "ui/effects/Fader.h"
#include "ui/menus/InputBlocker.h"
#include "ui/menus/PopupManager.h"
#include "ui/menus/ScreenManager.h"
#include "ui/widgets/CurrencyCounter.h"

namespace puzzle {

using namespace engine;
using namespace foundation;
using namespace services;
using namespace ui;

namespace {

constexpr Vec2 HINT_TUTORIAL_HAND_OFFSET{-45, 45};

Destination WorldMapAfterWin() {
    return {std::string(ScreenManager::HOME_SCREEN), {{"completed", true}}, Navigation::RESET};
}

/// The levels of the very first world follow one another without the world map in between.
bool IsFollowedInPlace() {
    // The last level is excluded, since nothing follows it in its world: of 10 levels, index 8
    // qualifies and index 9 does not.
    const LevelManager& levels = LevelManager::instance();
    return levels.mode() == GameMode::BASIC && levels.world()->index == 0 &&
           levels.level()->index < levels.world()->levelCount - 1;
}

// Runs on each entry into GAME_ON, so also after a hint tutorial and after the next level has come
// in. Daily and weekly levels leave the record as it was.
void RecordLastPlayed() {
    const LevelManager& levels = LevelManager::instance();
    if (levels.mode() != GameMode::BASIC && levels.mode() != GameMode::PREMIUM)
        return;
    Profile::instance().player().lastPlayed = {levels.mode(), levels.world()->id, levels.level()->index};
    Profile::instance().Save();
}

} // namespace

void GameScreen::OnInit() {
    Bind(m_level, "Level");
    Bind(m_hud);
    Bind(m_hintButton, "ButtonHint");
    Bind(m_freeHintTimer, "FreeHintTimer");
    Bind(m_incorrectSolutionWarning, "IncorrectSolutionWarning");
    Bind(m_levelCompletePanel, "LevelCompletePanel");
    Bind(m_giftPanel, "GiftPanel");
    Bind(m_tutorialOverlay, "TutorialOverlay");
    // The level and the HUD go first: the complete panel below takes the board and the counters,
    // and the counters are bound by the HUD's Init.
    m_level->Init();
    m_hud->Init();
    m_hintButton->Init(*m_level, *m_freeHintTimer);
    // The offer takes the same path as a press of the hint button.
    m_freeHintTimer->Init([this] { OnClick("ButtonHint"); });
    m_incorrectSolutionWarning->Init(*m_level);
    m_levelCompletePanel->Init(m_level->board(), m_hud->starCounter(), m_hud->coinCounter());
    m_giftPanel->Init();
    m_tutorialOverlay->Init();
}

void GameScreen::OnShow(const Params&) {
    Level::Events& level = Level::events();
    // Subscribed before LoadLevel, so that events raised while it runs are heard.
    m_levelEvents.push_back(level.OnStarted.Subscribe([this](const Level&, bool) { OnLevelStarted(); }));
    m_levelEvents.push_back(
        level.OnVictory.Subscribe([this](const Level&, bool) { SetState(State::VICTORY_ANIMATION); }));
    m_levelEvents.push_back(level.OnComplete.Subscribe([this](const Level&, bool again) { OnLevelComplete(again); }));
    m_levelEvents.push_back(level.OnHintShown.Subscribe([this](const Level&) { m_hud->Refresh(); }));

    SetState(State::INITIAL);
    // LoadLevel dereferences the current level, so without one the screen leaves at once.
    if (!LevelManager::instance().hasLevel()) {
        Log::Warning("[GameScreen] There is no level to play");
        return Exit();
    }
    LoadLevel(false);
    m_incorrectSolutionWarning->Reset();
    m_freeHintTimer->Reset();
}

void GameScreen::OnHide() {
    // Without this, showing the screen again would add a second set of handlers to the list.
    m_levelEvents.clear();
    DestroyTutorial();
}

void GameScreen::OnApplicationQuit() {
    // The win is saved and cannot be repeated, but the coins it may bring are only paid by the panel.
    if (m_state == State::VICTORY_ANIMATION)
        m_level->SkipAnimation();
}

void GameScreen::SetState(State state) {
    // Set before the action, because an action may lead straight to another state, which a later
    // assignment would overwrite.
    m_state = state;
    switch (state) {
    case State::INITIAL:
        m_levelCompletePanel->Hide();
        m_giftPanel->Hide();
        m_tutorialOverlay->Hide();
        return;
    case State::FADING_IN: return Fader::instance().FadeIn();
    case State::GAME_ON: return RecordLastPlayed();
    case State::HINT_TUTORIAL:
        return m_tutorialOverlay->Show(m_hintButton->object(),
                                       {.handOffset = HINT_TUTORIAL_HAND_OFFSET, .flipH = true, .flipV = true});
    case State::VICTORY_ANIMATION: return m_hud->Celebrate();
    case State::DAILY_PUZZLE_REWARD: return ShowDailyPuzzleReward();
    case State::LEVEL_EXITING: return m_level->PlayExitingAnimation();
    case State::LEVEL_ENTERING: return m_level->PlayEnteringAnimation();
    case State::FADING_OUT: return Fader::instance().FadeOut();
    case State::DONE:
        // The destination is taken out, so that a later exit cannot reuse it. If GoTo returns
        // false, the fade in keeps the player from facing a dark screen.
        if (!ScreenManager::instance().GoTo(std::exchange(m_destination, {})))
            Fader::instance().FadeIn();
        return;
    case State::LEVEL_COMPLETE_PANEL:
    case State::INTERSTITIAL: return;
    }
}

void GameScreen::Update(const FrameTime&) {
    switch (m_state) {
    case State::INITIAL: return SetState(State::FADING_IN);
    case State::FADING_IN:
        if (!Fader::instance().animating())
            SetState(State::GAME_ON);
        return;
    case State::GAME_ON: return UpdatePlay();
    case State::VICTORY_ANIMATION:
    case State::LEVEL_COMPLETE_PANEL:
    case State::DAILY_PUZZLE_REWARD:
        if (SkipRequested())
            SkipAnimations();
        return;
    case State::LEVEL_EXITING:
        if (!m_level->animating())
            EnterNextLevel();
        return;
    case State::LEVEL_ENTERING:
        if (m_level->animating())
            return;
        // Only now: the tray comes in through the controls' place.
        m_hud->ShowControls(false);
        return SetState(State::GAME_ON);
    case State::FADING_OUT:
        if (!Fader::instance().animating())
            OnFadedOut();
        return;
    // These do not end here: the hint button ends the tutorial, the ad's outcome ends the
    // interstitial, and DONE has already asked for another screen.
    case State::HINT_TUTORIAL:
    case State::INTERSTITIAL:
    case State::DONE: return;
    }
}

void GameScreen::UpdatePlay() {
    if (!IsInputEnabled() || InputBlocker::IsAnyBlocking())
        return;
    // The tutorial comes before the back key, and that before the rewards. The second kind of
    // reward is tried only when the first paid nothing, so one frame pays one kind at most.
    if (HintButton::ShouldShowHintTutorial() && m_level->CanShowHint())
        SetState(State::HINT_TUTORIAL);
    else if (!MapEscape(Stroke::PRESS, "ButtonBack") && (PayNotificationReward() || PayOfferWallReward()))
        m_hud->Refresh();
}

void GameScreen::SkipAnimations() {
    if (m_state == State::DAILY_PUZZLE_REWARD)
        return m_giftPanel->SkipAnimation();
    // In this order: the end of the level's animation shows the panel.
    m_level->SkipAnimation();
    m_levelCompletePanel->SkipAnimation();
}

void GameScreen::OnButtonClicked(std::string_view name) {
    // The hint button is not held to this, because it must also work during HINT_TUTORIAL;
    // OnHintClicked checks the state itself.
    const bool playing = m_state == State::GAME_ON && m_level->interactable();
    if (name == "ButtonBuyCoins") {
        m_hud->OpenStore();
    } else if (name == "ButtonSettings") {
        PopupManager::instance().Show("settings");
    } else if (name == "ButtonHint" && m_level->interactable()) {
        OnHintClicked();
    } else if (name == "ButtonReset" && playing) {
        m_level->Reset();
        m_incorrectSolutionWarning->Reset();
    } else if (name == "ButtonBack" && playing) {
        m_level->Abort();
        Exit();
    }
}

void GameScreen::OnHintClicked() {
    if (m_state == State::HINT_TUTORIAL) {
        // The tutorial's hint does not go through Buy.
        m_level->ShowHint(true, true);
        m_tutorialOverlay->Hide();
        SetState(State::GAME_ON);
    } else if (m_state == State::GAME_ON && !m_hintButton->Buy()) {
        m_hud->OpenStore();
    }
}

void GameScreen::LoadLevel(bool hidden) {
    const LevelManager& levels = LevelManager::instance();
    const LevelProperties& level = *levels.level();
    // A completed level is loaded as solved unless it has a tutorial. A hidden load leaves the
    // controls alone until the entering animation has ended.
    m_level->Load(level, {.solved = levels.IsCurrentLevelComplete() && level.tutorial.empty(), .hidden = hidden},
                  levels.picture());
    m_hud->Refresh();
    if (!hidden)
        m_hud->ShowControls(true);
}

void GameScreen::EnterNextLevel() {
    // The manager may have no further level to load, and then the win leads to the world map.
    if (!LevelManager::instance().LoadNextLevel())
        return Exit(WorldMapAfterWin());
    LoadLevel(true);
    SetState(State::LEVEL_ENTERING);
}

void GameScreen::OnLevelStarted() {
    AdvertisingManager::instance().ShowBanner();
    if (const std::string& path = LevelManager::instance().level()->tutorial; !path.empty())
        m_tutorial = Tutorial::Load(path, *m_level->object().parent(), *m_level);
}

void GameScreen::OnLevelComplete(bool previouslyCompleted) {
    DestroyTutorial();
    // The state comes before Show, so that a panel that closes at once does not have its next
    // state overwritten. On a repeated win both flags passed to it are false.
    SetState(State::LEVEL_COMPLETE_PANEL);
    PlaySound("levelComplete");
    m_levelCompletePanel->Show(!previouslyCompleted, !previouslyCompleted,
                               [this](bool) { OnLevelCompletePanelClosed(); });
}

void GameScreen::OnLevelCompletePanelClosed() {
    // Daily wins get the gift panel first, and weekly ones leave by the default destination. The
    // rest go on in place or return to the world map as completed.
    const GameMode mode = LevelManager::instance().mode();
    if (mode == GameMode::DAILY)
        SetState(State::DAILY_PUZZLE_REWARD);
    else if (mode == GameMode::WEEKLY)
        Exit();
    else if (IsFollowedInPlace())
        SetState(State::LEVEL_EXITING);
    else
        Exit(WorldMapAfterWin());
}

void GameScreen::ShowDailyPuzzleReward() {
    PlaySound("levelComplete");
    m_hud->coinCounter().SetAutoUpdate(true);
    const auto onClosed = [this] {
        m_hud->coinCounter().SetAutoUpdate(false);
        Exit(WorldMapAfterWin());
    };
    DailyPuzzleManager& daily = DailyPuzzleManager::instance();
    // The reward is read before NextPuzzle is called, and thus belongs to the puzzle just solved.
    m_giftPanel->Show(
        GiftPanel::Mode::DAILY_PUZZLE, daily.coinReward(),
        Config::instance().GetAmount("dailyPuzzle.rewardedVideoMultiplier", 0, Config::MULTIPLIER_CEILING), onClosed);
    daily.NextPuzzle();
}

void GameScreen::DestroyTutorial() {
    // The member is cleared first, so a second call, as from OnHide after a win, does nothing.
    if (const auto tutorial = std::exchange(m_tutorial, nullptr))
        tutorial->object().Destroy();
}

void GameScreen::Exit(Destination destination) {
    m_destination = std::move(destination);
    SetState(State::FADING_OUT);
}

void GameScreen::OnFadedOut() {
    AdvertisingManager& ads = AdvertisingManager::instance();
    // The ad comes between the fade out and the navigation, while the screen is dark; DONE follows
    // with or without it.
    if (!ads.CanShowInterstitial())
        return SetState(State::DONE);
    ReportInterstitial("levelCompleteInterstitial", LevelKeys());
    // First, because an ad that fails may call back before it returns.
    SetState(State::INTERSTITIAL);
    if (!ads.ShowInterstitial(Guarded([this](const platform::AdShow&) { SetState(State::DONE); })))
        SetState(State::DONE);
}

} // namespace puzzle
