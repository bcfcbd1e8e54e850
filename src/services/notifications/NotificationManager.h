#pragma once

#include "engine/time/DateTime.h"
#include "foundation/managers/ManagerBase.h"
#include "platform/notifications/NotificationScheduler.h"
#include "services/notifications/NotificationType.h"

#include <queue>

namespace services {

/// Has reminders pending only while the game is in the background, and queues those that the player opens.
class NotificationManager : public foundation::Manager<NotificationManager> {
public:
    using Type = NotificationType;
    using Repeat = platform::LocalNotification::Repeat;

    struct Events {
        /// The moment to schedule: the game is being paused, nothing is pending, and the player allows notifications.
        engine::Event<> OnRemindersWanted;
    };
    static Events& events() { return engine::Shared<Events>(); }

    /// Moves a local time forward into the hours in which the player may be disturbed.
    static engine::DateTime GetNotificationDate(engine::DateTime date);
    static engine::DateTime GetNotificationDate(engine::TimeSpan delay);

    void Init() override;

    /// At a local time; one that has passed is dropped.
    void ScheduleNotification(engine::DateTime date, Type type, int reward = 0, Repeat repeat = Repeat::NONE);

    /// The opened notifications that no screen has taken yet.
    std::queue<platform::LocalNotification>& notifications() { return m_notifications; }

private:
    void OnEnabled() override;
    void OnApplicationPause(bool paused) override;

    std::queue<platform::LocalNotification> m_notifications;
};

} // namespace services
