#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/time/TimeSpan.h"

#include <string>

namespace platform {

/// A message for the player while the game is in the background.
struct LocalNotification {
    enum class Repeat { NONE, EVERY_DAY };

    std::string title;
    std::string body;
    /// Comes back unchanged when the notification is opened.
    engine::Json userInfo;
    Repeat repeat = Repeat::NONE;
};

/// Shows local notifications at the times they are due.
class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;

    virtual void Start() = 0;
    virtual bool started() const = 0;
    virtual void GrantConsent() = 0;

    virtual void Schedule(engine::TimeSpan delay, LocalNotification notification) = 0;
    virtual void CancelPending() = 0;
    virtual void ClearDelivered() = 0;

    /// Raised before the application resumes, so that whatever reacts to that already knows.
    engine::Event<const LocalNotification&> OnOpened;
};

} // namespace platform
