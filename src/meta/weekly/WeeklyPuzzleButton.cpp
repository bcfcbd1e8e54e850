/*
 * Shows on one button how the current week stands. Refresh works out the state from the manager's
 * calendar and the player's progress, and SetState brings the button, the cells and the caption in
 * line with it. Update pulses the next day's cell while a day is open, and looks again after a
 * while once the day or the week is done. Init has to come first, as it binds what the others use.
 */
#include "meta/weekly/WeeklyPuzzleButton.h"

#include "foundation/strings/StringManager.h"
#include "meta/Markup.h"
#include "meta/weekly/WeeklyPuzzleManager.h"
#include "ui/tweens/Pulse.h"

namespace meta {

using namespace engine;
using namespace foundation;
using namespace ui;

namespace {

constexpr float PULSE_ALPHA_MIN = 0.25f;
constexpr float PULSE_ALPHA_MAX = 1;
constexpr float PULSE_ALPHA_DURATION = 2;
constexpr float REFRESH_CHECK_INTERVAL = 5;

} // namespace

void WeeklyPuzzleButton::Init() {
    Bind(m_button);
    Bind(m_progressContainer, "Progress");
    Bind(m_statusText, "StatusText");
    for (std::size_t day = 0; day < m_progressFill.size(); ++day)
        Bind(m_progressFill[day], fmt::format("ProgressCell{}", day));
}

void WeeklyPuzzleButton::Refresh() {
    const auto& manager = WeeklyPuzzleManager::instance();
    const puzzle::WorldProperties* world = manager.GetCurrentPuzzle();
    m_worldProgress = world ? WeeklyPuzzleManager::GetProgress(*world).level : 0;
    // The order matters: IsCompleted needs a world, and hasCurrentPuzzle has shown by then that
    // there is one. On a Wednesday, index 2, two solved days give READY and three give
    // DAY_COMPLETE.
    if (!manager.isUnlocked())
        SetState(State::LOCKED);
    else if (!manager.hasCurrentPuzzle())
        SetState(State::UNAVAILABLE);
    else if (WeeklyPuzzleManager::IsCompleted(*world))
        SetState(State::WEEK_COMPLETE);
    else
        SetState(manager.GetCurrentDayInWeekIndex() < m_worldProgress ? State::DAY_COMPLETE : State::READY);
}

void WeeklyPuzzleButton::Update(const FrameTime& time) {
    m_state.Advance(time.unscaledDelta);
    if (m_state == State::READY) {
        // In READY the solved days do not exceed today's index, which is 6 at most, so `at` finds
        // a cell.
        m_progressFill.at(m_worldProgress)
            ->SetAlpha(Pulse::Apply(PULSE_ALPHA_MIN, PULSE_ALPHA_MAX, m_state.timer(), PULSE_ALPHA_DURATION,
                                    PulseType::SINE, PulseMode::LOOP));
    } else if (m_state.IsAnyOf(State::DAY_COMPLETE, State::WEEK_COMPLETE) && m_state.Reached(REFRESH_CHECK_INTERVAL)) {
        // A new day or week may have begun in the meantime.
        Refresh();
    }
}

void WeeklyPuzzleButton::SetState(State state) {
    m_state.Enter(state);
    m_button->SetInteractable(state != State::LOCKED);
    ShowProgress();
    ShowStatus();
}

void WeeklyPuzzleButton::ShowProgress() {
    m_progressContainer->SetActive(m_state.IsAnyOf(State::READY, State::DAY_COMPLETE));
    // With two days solved, READY shows three cells, and the third is the one that Update pulses.
    const int shown = m_state == State::READY ? m_worldProgress + 1 : m_worldProgress;
    for (int day = 0; const auto& cell : m_progressFill) {
        cell->object().SetActive(day++ < shown);
        // Clears the alpha at which a pulse may have stopped.
        cell->SetAlpha(1);
    }
}

void WeeklyPuzzleButton::ShowStatus() {
    m_statusText->object().SetActive(m_state.IsAnyOf(State::LOCKED, State::WEEK_COMPLETE));
    if (m_state == State::LOCKED) {
        const int stars = WeeklyPuzzleManager::instance().unlockStarThreshold();
        m_statusText->SetText(Localize("world-selection-weekly-locked", StarsText(stars)));
    } else if (m_state == State::WEEK_COMPLETE) {
        m_statusText->SetText(Localize("world-selection-weekly-complete"));
    }
}

} // namespace meta
