/*
 * Runs the weekly screen with two variables: the mode says what the player can do now and so which
 * container shows, the state says which step of the entrance, reward or exit is running. OnShow
 * and Refresh choose world and mode, and Update moves the state on as each animation ends.
 * `m_playedLevel` links two visits: it is set when a level starts, and if that level has been won
 * on return, its region is revealed first. A win that completes the week goes on through the
 * rewards and the polaroid to the album. Buttons work only in IDLE.
 */
#include "meta/weekly/WeeklyPuzzleScreen.h"

#include "engine/Runtime.h"
#include "engine/time/Clock.h"
#include "foundation/audio/SoundEffectManager.h"
#include "foundation/config/Config.h"
#include "foundation/profile/Profile.h"
#include "foundation/strings/StringManager.h"
#include "meta/Markup.h"
#include "meta/weekly/WeeklyPuzzleManager.h"
#include "puzzle/worlds/LevelManager.h"
#include "services/ads/AdvertisingManager.h"
#include "services/ads/RewardedVideo.h"
#include "services/rewards/Coins.h"
#include "services/rewards/WaitingRewards.h"
#include "ui/effects/Fader.h"
#include "ui/menus/IfConfirmed.h"
#include "ui/menus/PopupManager.h"

namespace meta {

using namespace engine;
using namespace foundation;
using namespace puzzle;
using namespace services;
using namespace ui;

namespace {

constexpr float MODE_CONTAINER_FADE_DURATION = 0.25f;
constexpr float PIECE_COMPLETE_ANIMATION_DELAY = 0.5f;
constexpr std::string_view DAY_COUNTER_COLOR = "FFEC81FF";
constexpr std::string_view DAY_COUNTER_FORMAT = "{0} <color=#{1}>{2}</color>";
constexpr std::string_view COMPLETE_FORMAT = "<color=#{0}>{1}</color>";
// In the order of Mode, since SetMode turns an index into this array into a mode.
constexpr std::array CONTAINER_NAMES{"WeekUnavailableContainer", "CurrentDayContainer", "PreviousDaysContainer",
                                     "NoneAvailableContainer", "ClaimContainer"};

int UnlockPrice() {
    return Config::instance().GetAmount("weeklyPuzzle.levelUnlockPrice", 0);
}

void RecordPurchase() {
    // CanPlayForFree compares this with today's date, so a level that was paid for and lost can be
    // tried again that day without paying twice.
    Profile::instance().weeklyPuzzle().levelUnlockPurchased = runtime().clock().now();
}

} // namespace

void WeeklyPuzzleScreen::OnInit() {
    Bind(m_visual, "BoardVisual");
    Bind(m_boardCompleteAnimation, "BoardAnimation");
    Bind(m_confetti, "Confetti");
    Bind(m_coinCounter, "CoinContainer");
    Bind(m_modeContainer, "ModeContainer");
    for (std::size_t mode = 0; mode < CONTAINER_NAMES.size(); ++mode)
        Bind(m_containers.at(mode), CONTAINER_NAMES[mode]);
    Bind(m_titleContainer, "TitleContainer");
    Bind(m_titleText, "TitleText");
    Bind(m_buttonPlayCoinsText, "ButtonPlayCoinsText");
    Bind(m_buttonPlayRewardedVideo, "ButtonPlayRewardedVideo");
    Bind(m_noneAvailableCaption, "NoneAvailableCaption");
    Bind(m_noneAvailableTimer, "NoneAvailableTimer");
    // The same object as the last of the mode containers, bound here for its panel.
    Bind(m_claimPanel, "ClaimContainer");
    Bind(m_albumButton, "ButtonAlbum");
    m_claimPanel->Init(*m_coinCounter);
    m_boardCompleteAnimation->Init(*m_visual, m_albumButton->object());
}

void WeeklyPuzzleScreen::OnShow(const Params&) {
    ListenWhileEnabled(StringManager::events().OnLanguageChanged, [this](const std::string&) { Refresh(); });
    LevelManager::instance().SetMode(GameMode::WEEKLY);
    // The level was won if the progress has moved past it: after playing level 3, a next level of
    // 4 is a win and 3 is not. This has to precede Refresh, which keeps the old world as long as a
    // played level is set. It also needs that world, which is there because a level was started
    // from it.
    if (m_playedLevel && nextLevel() <= *m_playedLevel)
        m_playedLevel.reset();
    m_boardCompleteAnimation->Reset();
    Refresh();
    SetState(State::INITIAL);
}

void WeeklyPuzzleScreen::Refresh() {
    // A win is shown and rewarded on its own week's board, even if that week ended during the level.
    if (!m_playedLevel)
        m_world = WeeklyPuzzleManager::instance().GetCurrentPuzzle();
    m_nextDate = WeeklyPuzzleManager::instance().nextDate();
    LevelManager::instance().SetWorld(m_world);
    SetMode(ChooseMode());
    if (m_mode != Mode::WEEK_UNAVAILABLE)
        m_visual->Load(m_world);
    // The album can be reached once at least one week has been completed.
    m_albumButton->object().SetActive(
        std::ranges::any_of(LevelManager::instance().GetWorlds(GameMode::WEEKLY), WeeklyPuzzleManager::IsCompleted));
}

WeeklyPuzzleScreen::Mode WeeklyPuzzleScreen::ChooseMode() const {
    const auto& manager = WeeklyPuzzleManager::instance();
    // Has to be the first test, because the ones below need a world.
    if (!m_world || !m_world->available)
        return Mode::WEEK_UNAVAILABLE;
    // The same finished week is a reward to claim straight after the winning level and just a wait
    // for the next picture on later visits.
    if (WeeklyPuzzleManager::IsCompleted(*m_world))
        return m_playedLevel ? Mode::CLAIM_REWARDS : Mode::NONE_AVAILABLE;
    // On a Wednesday, index 2, three solved days leave nothing to play, while with one solved the
    // level of index 1 is open, either free or for a price.
    if (nextLevel() > manager.GetCurrentDayInWeekIndex())
        return Mode::NONE_AVAILABLE;
    return manager.CanPlayForFree() ? Mode::CURRENT_DAY_AVAILABLE : Mode::OTHER_DAYS_AVAILABLE;
}

void WeeklyPuzzleScreen::SetMode(Mode mode) {
    m_mode = mode;
    for (std::size_t i = 0; i < m_containers.size(); ++i)
        m_containers[i]->SetActive(static_cast<Mode>(i) == mode);
    m_boardCompleteAnimation->object().SetActive(mode != Mode::WEEK_UNAVAILABLE);
    m_titleContainer->SetActive(mode != Mode::WEEK_UNAVAILABLE);
    // The texts depend on the world, which may be null when the week is unavailable.
    if (mode != Mode::WEEK_UNAVAILABLE)
        ShowTexts();
    // UpdateIdle keeps these current later on, but it does not run until the entrance is over.
    if (mode == Mode::OTHER_DAYS_AVAILABLE)
        UpdateRewardedVideoButton();
    else if (mode == Mode::NONE_AVAILABLE)
        UpdateTimer();
}

void WeeklyPuzzleScreen::ShowTexts() {
    if (WeeklyPuzzleManager::IsCompleted(*m_world)) {
        m_titleText->SetText(fmt::format(COMPLETE_FORMAT, DAY_COUNTER_COLOR, Localize("weekly-puzzle-complete")));
        m_noneAvailableCaption->SetText(Localize("weekly-puzzle-next-available-picture"));
    } else {
        const int day = WeeklyPuzzleManager::instance().GetCurrentDayInWeekIndex() + 1;
        m_titleText->SetText(fmt::format(DAY_COUNTER_FORMAT, Localize("weekly-puzzle-title"), DAY_COUNTER_COLOR,
                                         Localize("weekly-puzzle-day-counter-format", day)));
        m_noneAvailableCaption->SetText(Localize("weekly-puzzle-next-available-piece"));
    }
    m_buttonPlayCoinsText->SetText(CoinsText(UnlockPrice()));
}

void WeeklyPuzzleScreen::SetState(State state) {
    m_state = state;
    switch (state) {
    case State::INITIAL:
        // After a win the controls stay out of sight during the reveal. UpdateIdle then fades them
        // in, or the claim shows them at once.
        m_modeContainer->SetAlpha(m_playedLevel ? 0 : 1);
        m_coinCounter->SetAutoUpdate(true);
        break;
    case State::FADING_IN: Fader::instance().FadeIn(); break;
    case State::PIECE_COMPLETE_ANIMATION:
        // Needs a played level, which Update checks before it enters this state. The next region
        // lights up only if the mode leaves something to do.
        m_visual->AnimateReveal(*m_playedLevel, m_mode != Mode::NONE_AVAILABLE, PIECE_COMPLETE_ANIMATION_DELAY);
        break;
    case State::CLAIM_REWARDS_ANIMATION:
        m_modeContainer->SetAlpha(1);
        // The claim panel was given this counter in OnInit. It stops following the balance by
        // itself until the rewards have been claimed.
        m_coinCounter->SetAutoUpdate(false);
        m_visual->AnimateCompletion();
        m_confetti->Burst();
        PlaySound("levelComplete");
        m_claimPanel->Show();
        break;
    case State::COLLECT_POLAROID_ANIMATION:
        m_coinCounter->SetAutoUpdate(true);
        m_boardCompleteAnimation->Play();
        break;
    case State::ALBUM_BUTTON_PRESS_ANIMATION: m_albumButton->Simulate(); break;
    case State::IDLE:
    case State::FADING_OUT: break;
    }
}

void WeeklyPuzzleScreen::Update(const FrameTime& time) {
    if (m_state == State::INITIAL) {
        SetState(State::FADING_IN);
        // Replaces FADING_IN within the same frame, so the reveal starts its delay while the fader
        // is still at work and does not wait for it.
        if (m_playedLevel)
            SetState(State::PIECE_COMPLETE_ANIMATION);
    } else if (m_state == State::FADING_IN && !Fader::instance().animating()) {
        SetState(State::IDLE);
    } else if (m_state == State::IDLE) {
        UpdateIdle(time.unscaledDelta);
    } else if (m_state == State::PIECE_COMPLETE_ANIMATION && !m_visual->animating()) {
        FinishReveal();
    } else if (m_state == State::CLAIM_REWARDS_ANIMATION && m_claimPanel->done()) {
        SetState(State::COLLECT_POLAROID_ANIMATION);
    } else if (m_state == State::COLLECT_POLAROID_ANIMATION && m_boardCompleteAnimation->done()) {
        SetState(State::ALBUM_BUTTON_PRESS_ANIMATION);
    } else if (m_state == State::ALBUM_BUTTON_PRESS_ANIMATION && !m_albumButton->animating()) {
        // Without this, the next visit would find the progress past the played level and celebrate
        // the same win again.
        m_playedLevel.reset();
        LeaveFor({"weeklyPuzzleAlbum", {{"animate", true}}});
    }
}

void WeeklyPuzzleScreen::FinishReveal() {
    // The played level stays set during the whole claim, so that a Refresh on a change of language
    // still chooses CLAIM_REWARDS.
    if (m_mode == Mode::CLAIM_REWARDS)
        return SetState(State::CLAIM_REWARDS_ANIMATION);
    // Must come before Refresh, which would otherwise hold on to the world of the week that has
    // ended.
    m_playedLevel.reset();
    if (m_world != WeeklyPuzzleManager::instance().GetCurrentPuzzle())
        Refresh();
    SetState(State::IDLE);
}

void WeeklyPuzzleScreen::UpdateIdle(float deltaTime) {
    m_modeContainer->SetAlpha(
        SmoothDamp(m_modeContainer->alpha(), 1, m_modeContainerFadeVelocity, MODE_CONTAINER_FADE_DURATION, deltaTime));
    // The key may have left the screen, so nothing more is done in this frame.
    if (MapEscape(Stroke::PRESS, "ButtonBack"))
        return;
    if (m_mode == Mode::NONE_AVAILABLE) {
        UpdateTimer();
        // Compares with the midnight stored by the last Refresh. The manager's own `nextDate`
        // moves on with the clock and would never be reached.
        if (runtime().clock().now() >= m_nextDate)
            Refresh();
    } else if (m_mode == Mode::OTHER_DAYS_AVAILABLE) {
        UpdateRewardedVideoButton();
    }
    if (IsInputEnabled())
        PayNotificationReward();
}

void WeeklyPuzzleScreen::UpdateTimer() {
    m_noneAvailableTimer->Show(WeeklyPuzzleManager::instance().nextDate() - runtime().clock().now());
}

void WeeklyPuzzleScreen::UpdateRewardedVideoButton() {
    m_buttonPlayRewardedVideo->SetInteractable(AdvertisingManager::instance().CanShowRewardedVideo());
}

void WeeklyPuzzleScreen::OnButtonClicked(std::string_view name) {
    // Ignores clicks during the animations and while leaving, so a second click cannot start
    // another level or payment.
    if (m_state != State::IDLE)
        return;
    if (name == "ButtonPlay")
        PlayNextLevel(&WeeklyPuzzleScreen::StartLoadedLevel);
    else if (name == "ButtonPlayCoins")
        PlayNextLevel(&WeeklyPuzzleScreen::BuyWithCoins);
    else if (name == "ButtonPlayRewardedVideo")
        PlayNextLevel(&WeeklyPuzzleScreen::BuyWithVideo);
    else if (name == "ButtonBuyCoins")
        PopupManager::instance().Show("store");
    else if (name == "ButtonSettings")
        PopupManager::instance().Show("settings");
    else if (name == "ButtonBack")
        LeaveFor({});
    else if (name == "ButtonAlbum")
        LeaveFor({"weeklyPuzzleAlbum"});
}

void WeeklyPuzzleScreen::LeaveFor(Destination destination) {
    // Update has no step out of this state, so the screen stays inert until OnShow starts over.
    SetState(State::FADING_OUT);
    Leave(std::move(destination));
}

int WeeklyPuzzleScreen::nextLevel() const {
    // The number of solved levels is also the index of the first unsolved one: with 0, 1 and 2
    // solved, it is 3. Needs a world.
    return WeeklyPuzzleManager::GetProgress(*m_world).level;
}

void WeeklyPuzzleScreen::PlayNextLevel(void (WeeklyPuzzleScreen::*start)()) {
    // Loads before `start` asks for coins or a video, so that nobody pays for a level that cannot
    // be read. If loading fails, confirming the popup tries again with the same way of paying.
    if (LevelManager::instance().LoadLevel(GameMode::WEEKLY, m_world->id, nextLevel()))
        return (this->*start)();
    PopupManager::instance().Show("worldLoadError", IfConfirmed(Guarded([this, start] { PlayNextLevel(start); })));
}

void WeeklyPuzzleScreen::StartLoadedLevel() {
    // Taken before the level is played, so that OnShow can compare it with the progress
    // afterwards.
    m_playedLevel = nextLevel();
    LeaveFor({"game"});
}

void WeeklyPuzzleScreen::BuyWithCoins() {
    // The level starts only if the coins were spent; otherwise the player is sent to the store and
    // has to press the button again.
    if (SpendCoins(UnlockPrice(), Goods::Item("weeklyLevel", std::to_string(nextLevel())), RecordPurchase))
        StartLoadedLevel();
    else
        PopupManager::instance().Show("store");
}

void WeeklyPuzzleScreen::BuyWithVideo() {
    WatchRewardedVideo({"unlockWeekly"}, Guarded([this] { OnRewardedAdCompleted(); }));
}

void WeeklyPuzzleScreen::OnRewardedAdCompleted() {
    RecordPurchase();
    // Saves the purchase before the level starts, so that the reward for the video is not lost if
    // the game ends during play.
    Profile::instance().Save();
    StartLoadedLevel();
}

} // namespace meta
