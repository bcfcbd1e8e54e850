/*
 * Turns the state of the game into scheduled notifications. An event of the notification manager
 * starts a plan, which goes through come-back, daily, weekly and tournament reminders in turn. The
 * last three read their own managers and schedule nothing while their feature is locked.
 * Tournament dates are converted from server to device time; the others pass through
 * InAllowedHours.
 */
#include "engagement/ReminderPlanner.h"

#include "engine/Runtime.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/online/OnlineTimeManager.h"
#include "foundation/profile/Profile.h"
#include "meta/weekly/WeeklyPuzzleManager.h"
#include "puzzle/worlds/DailyPuzzleManager.h"
#include "services/notifications/NotificationManager.h"
#include "tournament/TournamentManager.h"

namespace engagement {

using namespace engine;
using namespace foundation;
using services::NotificationManager;
using Type = NotificationManager::Type;
using Repeat = NotificationManager::Repeat;

namespace {

constexpr auto TOURNAMENT_LAST_CALL = TimeSpan::FromHours(2);

DateTime Now() {
    return runtime().clock().now();
}

int Setting(std::string_view key) {
    return Config::instance().GetAmount(key, 0);
}

DateTime InAllowedHours(auto dateOrDelay) {
    return NotificationManager::GetNotificationDate(dateOrDelay);
}

void Schedule(DateTime date, Type type, int reward = 0, Repeat repeat = Repeat::NONE) {
    NotificationManager::instance().ScheduleNotification(date, type, reward, repeat);
}

void PlanDailyPuzzle() {
    const auto& daily = puzzle::DailyPuzzleManager::instance();
    const DateTime date = InAllowedHours(daily.nextAvailableTime());
    // The day is compared after the shift to allowed hours, so a reminder that would slip to
    // tomorrow is dropped.
    if (!daily.isUnlocked() || daily.canPlay() || date.date() != Now().date())
        return;
    if (daily.nextWorldID() == "silver")
        Schedule(date, Type::DAILY_PUZZLE_SILVER);
    else if (daily.nextWorldID() == "gold")
        Schedule(date, Type::DAILY_PUZZLE_GOLD);
}

void PlanWeeklyPuzzle() {
    const auto& calendar = meta::WeeklyPuzzleManager::instance();
    if (!calendar.isUnlocked())
        return;
    // Looks up to a week ahead for a Monday with a puzzle. With a puzzle on each day, a Saturday
    // schedules the piece for Sunday and the new picture for Monday; on a Sunday, day 1 is already
    // Monday, so only the new picture is scheduled.
    for (int days = 1; days <= 7; ++days) {
        const DateTime morning = InAllowedHours(Now().date().AddDays(days));
        if (!calendar.HasPuzzle(morning))
            continue;
        if (morning.dayOfWeek() == DayOfWeek::MONDAY) {
            Schedule(morning, Type::WEEKLY_PUZZLE_NEW_PICTURE, Setting("notifications.newWeeklyPuzzleCoinReward"));
            return;
        }
        if (days == 1)
            Schedule(morning, Type::WEEKLY_PUZZLE_PIECE);
    }
}

/// A tournament does not wait for the allowed hours, so neither do its reminders.
void PlanTournament() {
    using Status = tournament::TournamentManager::Status;
    const auto& manager = tournament::TournamentManager::instance();
    const auto& networkClock = OnlineTimeManager::instance();
    if (!manager.isUnlocked() || !networkClock.ready())
        return;

    if (manager.status() == Status::PENDING || manager.status() == Status::OVER) {
        Schedule(networkClock.ServerToDevice(manager.nextStartTime()), Type::TOURNAMENT_STARTED);
    } else if (manager.status() == Status::ACTIVE) {
        // With an end at 18:00 on the device, the last call goes out at 16:00. The reminder at the
        // end itself needs a predicted reward.
        const DateTime end = networkClock.ServerToDevice(Profile::instance().tournament().endTime);
        Schedule(end - TOURNAMENT_LAST_CALL, Type::TOURNAMENT_ABOUT_TO_END);
        if (manager.GetPredictedReward() > 0)
            Schedule(end, Type::TOURNAMENT_ENDED);
    }
}

} // namespace

void ReminderPlanner::Init() {
    // Must be set before a plan can run, because the length of the first session is measured from
    // it.
    m_startTime = Now();
    Listen(NotificationManager::events().OnRemindersWanted, [this] { Plan(); });
    SetInitialized();
}

void ReminderPlanner::Plan() {
    PlanComeBack();
    PlanDailyPuzzle();
    PlanWeeklyPuzzle();
    PlanTournament();
}

void ReminderPlanner::PlanComeBack() {
    if (isShortFirstSession()) {
        // Never cleared here, so the next plan goes on to the come-back reminders instead of
        // repeating this one.
        m_shortFirstSessionNotificationScheduled = true;
        Schedule(InAllowedHours(TimeSpan::FromMinutes(Setting("notifications.shortFirstSessionDelay"))),
                 Type::SHORT_FIRST_SESSION, Setting("notifications.shortFirstSessionCoinReward"));
        return;
    }
    Schedule(InAllowedHours(TimeSpan::FromHours(24)), Type::COME_BACK);
    Schedule(InAllowedHours(TimeSpan::FromHours(48)), Type::COME_BACK_REWARD,
             Setting("notifications.comeBackCoinReward"), Repeat::EVERY_DAY);
}

bool ReminderPlanner::isShortFirstSession() const {
    // The flag lives in this object and not in the profile, so it only covers the current run.
    return Profile::instance().meta().sessions <= 1 && !m_shortFirstSessionNotificationScheduled &&
           (Now() - m_startTime).totalMinutes() <= Setting("notifications.shortFirstSessionDurationThreshold");
}

} // namespace engagement
