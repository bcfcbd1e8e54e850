/*
 * Shows the daily puzzle as one of four states and keeps that state up to date. Refresh asks
 * DailyPuzzleManager which state holds, SetState lays out the whole button for it, and Update
 * looks for a reason to refresh again. Init must come first, since SetState uses the parts it
 * binds.
 */
#include "meta/daily/DailyPuzzleButton.h"

#include "engine/Runtime.h"
#include "engine/time/Clock.h"
#include "foundation/strings/StringManager.h"
#include "meta/Markup.h"
#include "puzzle/worlds/DailyPuzzleManager.h"
#include "services/ads/AdvertisingManager.h"

namespace meta {

using namespace engine;
using namespace foundation;
using puzzle::DailyPuzzleManager;

void DailyPuzzleButton::Init() {
    Bind(m_button);
    Bind(m_medalBronze, "MedalBronze");
    Bind(m_medalSilver, "MedalSilver");
    Bind(m_medalGold, "MedalGold");
    Bind(m_medalAll, "MedalAll");
    Bind(m_statusText, "StatusText");
    Bind(m_timerText, "TimerText");
    Bind(m_pressed, "Pressed");
    Bind(m_playContainer, "PlayContainer");
    Bind(m_rewardedVideoEnabled, "RewardedVideoEnabled");
    Bind(m_rewardedVideoDisabled, "RewardedVideoDisabled");
}

void DailyPuzzleButton::Refresh() {
    const DailyPuzzleManager& daily = DailyPuzzleManager::instance();
    // The order decides: isComplete() is asked last and just separates the two reasons for having
    // nothing to play.
    if (!daily.isUnlocked())
        SetState(State::LOCKED);
    else if (daily.canPlay())
        SetState(State::READY);
    else
        SetState(daily.isComplete() ? State::COMPLETE : State::TIMER);
}

void DailyPuzzleButton::Update(const FrameTime&) {
    // A locked button does not look for a change itself; it needs a call of Refresh.
    if (m_state == State::LOCKED)
        return;
    DailyPuzzleManager& daily = DailyPuzzleManager::instance();
    if (m_state == State::TIMER)
        UpdateTimer();
    // CheckReset() stands first so that it runs in each of these frames. Without the test for
    // READY, a playable puzzle would be laid out again every frame.
    if (daily.CheckReset() || (m_state != State::READY && daily.canPlay()))
        Refresh();
}

void DailyPuzzleButton::SetState(State state) {
    m_state = state;
    const DailyPuzzleManager& daily = DailyPuzzleManager::instance();
    const bool hasMedal = state == State::READY || state == State::TIMER;
    m_medalBronze->SetActive(hasMedal && daily.nextWorldID() == "bronze");
    m_medalSilver->SetActive(hasMedal && daily.nextWorldID() == "silver");
    m_medalGold->SetActive(hasMedal && daily.nextWorldID() == "gold");
    m_medalAll->SetActive(!hasMedal);
    m_statusText->object().SetActive(!hasMedal);
    m_timerText->object().SetActive(state == State::TIMER);
    m_pressed->SetActive(state == State::TIMER);
    m_playContainer->SetActive(state == State::READY);
    // Both off for now; in TIMER the UpdateTimer call below turns one of them on.
    m_rewardedVideoEnabled->SetActive(false);
    m_rewardedVideoDisabled->SetActive(false);
    m_button->SetInteractable(state == State::READY);

    if (state == State::LOCKED)
        m_statusText->SetText(Localize("world-selection-daily-locked", StarsText(daily.unlockStarThreshold())));
    else if (state == State::COMPLETE)
        m_statusText->SetText(Localize("world-selection-daily-complete"));
    else if (state == State::TIMER)
        UpdateTimer();
}

// During the wait the button works just while a rewarded video can be shown. That can change, so
// it is asked again in each frame. SetState must call this after its own SetInteractable, which
// would otherwise disable the button again.
void DailyPuzzleButton::UpdateTimer() {
    m_timerText->Show(DailyPuzzleManager::instance().nextAvailableTime() - runtime().clock().now());
    const bool canSkip = services::AdvertisingManager::instance().CanShowRewardedVideo();
    m_rewardedVideoEnabled->SetActive(canSkip);
    m_rewardedVideoDisabled->SetActive(!canSkip);
    m_button->SetInteractable(canSkip);
}

} // namespace meta
