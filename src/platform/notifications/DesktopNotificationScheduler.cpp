/*
 * Holds messages until they are due, shows them as desktop notifications, and reports those the
 * player clicks. A tick first reports clicks and then delivers, taking content from m_pending to
 * m_delivered. A message leaves m_delivered when it is clicked, closed, replaced by one with the
 * same userInfo, or cleared.
 */
#include "platform/notifications/DesktopNotificationScheduler.h"

#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"

namespace platform {

using namespace engine;

namespace {

constexpr std::string_view ICON = "Textures/AppIcon.webp";

} // namespace

void DesktopNotificationScheduler::Schedule(TimeSpan delay, LocalNotification notification) {
    m_pending.push_back({runtime().clock().now() + delay, std::move(notification)});
}

void DesktopNotificationScheduler::DeliverDue() {
    if (m_pending.empty())
        return;
    const DateTime now = runtime().clock().now();
    for (auto& [due, content] : m_pending) {
        if (due > now)
            continue;
        // A daily message due on Monday at 9:00 and reached on Thursday at 10:00 is three days
        // late, so it moves on four days, to Friday at 9:00.
        Deliver(content);
        // The days that the machine slept through are not made up for.
        if (content.repeat == LocalNotification::Repeat::EVERY_DAY)
            due = due.AddDays((now - due).days() + 1);
    }
    // Daily ones have just moved past now, so this removes those meant to show once, even if
    // showing them failed.
    std::erase_if(m_pending, [&](const Pending& pending) { return pending.due <= now; });
}

void DesktopNotificationScheduler::Deliver(const LocalNotification& content) {
    // It replaces its like from an earlier day, or their rewards would pile up.
    std::erase_if(m_delivered, [&](const Delivered& earlier) { return earlier.content.userInfo == content.userInfo; });
    try {
        const Bitmap icon = DecodeImage(ReadFile(runtime().resources().Locate(ICON)));
        m_delivered.push_back({content, std::make_unique<DesktopNotification>(content.title, content.body, icon)});
    } catch (const std::runtime_error& error) {
        Log::Debug("A notification could not be shown: {}", error.what());
    }
}

void DesktopNotificationScheduler::ReportOpened() {
    if (m_delivered.empty())
        return;
    DesktopNotification::Poll();
    // Copied out and raised after the list is cleaned, since a handler may call ClearDelivered.
    std::vector<LocalNotification> opened;
    for (const auto& [content, shown] : m_delivered) {
        if (shown->clicked())
            opened.push_back(content);
    }
    std::erase_if(m_delivered, [](const Delivered& each) { return each.shown->clicked() || each.shown->closed(); });

    for (const LocalNotification& content : opened)
        OnOpened.Raise(content);
    // Once, however many were clicked.
    if (!opened.empty())
        runtime().OnRestoreRequested.Raise();
}

} // namespace platform
