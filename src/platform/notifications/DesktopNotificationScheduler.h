#pragma once

#include "engine/time/DateTime.h"
#include "platform/Ticker.h"
#include "platform/notifications/DesktopNotification.h"
#include "platform/notifications/NotificationScheduler.h"

#include <vector>

namespace platform {

/// Shows notifications on the desktop for as long as the game runs; a click on one brings its window back. The desktop
/// is not spoken to until one is due, and without a notification daemon nothing shows.
class DesktopNotificationScheduler final : public NotificationScheduler {
public:
    void Start() override { m_started = true; }
    bool started() const override { return m_started; }
    /// Nothing leaves the machine, so there is nothing to consent to.
    void GrantConsent() override {}

    void Schedule(engine::TimeSpan delay, LocalNotification notification) override;
    void CancelPending() override { m_pending.clear(); }
    void ClearDelivered() override { m_delivered.clear(); }

private:
    struct Pending {
        /// Local, so that a daily one keeps its hour when the clocks change.
        engine::DateTime due;
        LocalNotification content;
    };
    struct Delivered {
        LocalNotification content;
        std::unique_ptr<DesktopNotification> shown;
    };

    void DeliverDue();
    void Deliver(const LocalNotification& content);
    void ReportOpened();

    std::vector<Pending> m_pending;
    std::vector<Delivered> m_delivered;
    bool m_started = false;
    Ticker m_ticker{[this] {
        ReportOpened();
        DeliverDue();
    }};
};

} // namespace platform
