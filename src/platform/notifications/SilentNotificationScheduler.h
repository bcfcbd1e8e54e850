/*
 * Records each message with its delay in a list that pending() gives back, without a clock or a
 * ticker, so nothing falls due. Only CancelPending takes entries out.
 */
#pragma once

#include "platform/notifications/NotificationScheduler.h"

#include <vector>

namespace platform {

/// Keeps what is scheduled and shows none of it: for runs without a desktop.
class SilentNotificationScheduler final : public NotificationScheduler {
public:
    struct Pending {
        // As it was given, not turned into a time of day.
        engine::TimeSpan delay;
        LocalNotification notification;
    };

    void Start() override { m_started = true; }
    bool started() const override { return m_started; }
    void GrantConsent() override {}

    void Schedule(engine::TimeSpan delay, LocalNotification notification) override {
        m_pending.push_back({delay, std::move(notification)});
    }
    void CancelPending() override { m_pending.clear(); }
    void ClearDelivered() override {}

    const std::vector<Pending>& pending() const { return m_pending; }

private:
    std::vector<Pending> m_pending;
    bool m_started = false;
};

} // namespace platform
