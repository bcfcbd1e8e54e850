/*
 * Schedules local reminders and collects the ones the player opens. Pausing the game clears what
 * is pending and then raises OnRemindersWanted, whose listeners are meant to answer with
 * ScheduleNotification. Opened notifications take the other direction: they go into a queue that
 * other code empties through notifications().
 */
#include "services/notifications/NotificationManager.h"

#include "engine/Runtime.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/profile/Profile.h"
#include "foundation/strings/StringManager.h"

#include <array>

namespace services {

using namespace engine;
using namespace foundation;
using namespace platform;

namespace {

/// What the ids of each type's title and body begin with.
constexpr std::array<std::string_view, 10> STRING_ID_PREFIX{
    "come-back-reward", "daily-puzzle-silver", "daily-puzzle-gold",  "weekly-picture-piece",    "weekly-picture-new",
    "come-back",        "come-back-reward",    "tournament-started", "tournament-about-to-end", "tournament-ended"};

NotificationScheduler& scheduler() {
    return Shared<NotificationScheduler>();
}

std::string TextOf(NotificationType type, std::string_view part) {
    // The enum's value is the index, so the prefixes must stay in the enum's order.
    // SHORT_FIRST_SESSION and COME_BACK_REWARD share a prefix and therefore both read
    // "come-back-reward-notification-title".
    return Localize(fmt::format("{}-notification-{}", STRING_ID_PREFIX.at(static_cast<std::size_t>(type)), part));
}

} // namespace

DateTime NotificationManager::GetNotificationDate(DateTime date) {
    const int minHour = Config::instance().GetAmount("notifications.minHour", 0, 24);
    const int maxHour = Config::instance().GetAmount("notifications.maxHour", 0, 24);
    // With hours from 9 to 21, 07:30 moves to 09:00 the same day, 15:20 stays, and 21:00 or later
    // moves to 09:00 the next day: the last hour is exclusive.
    const DateTime opening = date.date().AddHours(minHour);
    if (date.hour() < minHour)
        return opening;
    return date.hour() < maxHour ? date : opening.AddDays(1);
}

DateTime NotificationManager::GetNotificationDate(TimeSpan delay) {
    return GetNotificationDate(runtime().clock().now() + delay);
}

void NotificationManager::Init() {
    scheduler().ClearDelivered();
    scheduler().CancelPending();
    SetInitialized();
}

void NotificationManager::ScheduleNotification(DateTime date, Type type, int reward, Repeat repeat) {
    // The scheduler wants a delay, not a date. A delay of exactly 0 is still scheduled.
    const TimeSpan delay = date - runtime().clock().now();
    if (delay < TimeSpan())
        return;
    // The texts are looked up inside the guarded call, so that a failure there also costs only
    // this one reminder.
    Log::CatchErrors("Could not schedule a notification", [&] {
        scheduler().Schedule(delay, {.title = TextOf(type, "title"),
                                     .body = TextOf(type, "body"),
                                     .userInfo = {{"name", NotificationName(type)}, {"reward", reward}},
                                     .repeat = repeat});
    });
}

void NotificationManager::OnEnabled() {
    ListenWhileEnabled(scheduler().OnOpened, [this](const LocalNotification& opened) { m_notifications.push(opened); });
}

void NotificationManager::OnApplicationPause(bool paused) {
    if (!scheduler().started())
        return;
    // Runs on pausing and on resuming alike. Clearing before the event is raised keeps the
    // reminders of several pauses from piling up.
    scheduler().CancelPending();
    if (paused && initialized() && Profile::instance().settings().general.notifications)
        events().OnRemindersWanted.Raise();
}

} // namespace services
