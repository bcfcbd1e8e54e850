/*
 * Shows one message through libnotify and learns what becomes of it. The constructor builds and
 * shows the message; clicks and closings arrive later as D-Bus signals, which are taken in when
 * Poll runs the default GLib context, so Poll has to be called regularly for clicked() and
 * closed() to change.
 */
#include "platform/notifications/DesktopNotification.h"

#include <libnotify/notify.h>

#include <stdexcept>

namespace platform {

using namespace engine;

namespace {

constexpr const char* APPLICATION_NAME = "Lumbrix";

[[noreturn]] void Throw(GError* error) {
    // Copied first, as clearing the error frees its text.
    const std::string message = error ? error->message : "the notification library failed";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

void SetIcon(NotifyNotification* notification, const Bitmap& icon) {
    // The picture borrows the pixels, so the icon has to last until the message is shown. Rows
    // follow each other without a gap: 64 pixels of four bytes make 256.
    GdkPixbuf* picture =
        gdk_pixbuf_new_from_data(reinterpret_cast<const guchar*>(icon.pixels.data()), GDK_COLORSPACE_RGB, TRUE, 8,
                                 icon.width, icon.height, icon.width * 4, nullptr, nullptr);
    notify_notification_set_image_from_pixbuf(notification, picture);
    g_object_unref(picture);
}

/// By default, GLib ends the process when the session bus goes away.
void OutliveTheBus() {
    if (GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
        g_dbus_connection_set_exit_on_close(bus, FALSE);
        g_object_unref(bus);
    }
}

} // namespace

DesktopNotification::DesktopNotification(const std::string& title, const std::string& body, const Bitmap& icon) {
    notify_init(APPLICATION_NAME);
    m_handle = notify_notification_new(title.empty() ? APPLICATION_NAME : title.c_str(), body.c_str(), nullptr);
    SetIcon(m_handle, icon);
    // The player may well be away from the desk when it comes.
    notify_notification_set_timeout(m_handle, NOTIFY_EXPIRES_NEVER);
    // A C callback can capture nothing, so it is given the address of m_clicked. That address
    // holds because the object cannot be copied or moved.
    const auto onClick = [](NotifyNotification*, char*, gpointer clicked) { *static_cast<bool*>(clicked) = true; };
    notify_notification_add_action(m_handle, "default", APPLICATION_NAME, onClick, &m_clicked, nullptr);

    if (GError* error = nullptr; !notify_notification_show(m_handle, &error)) {
        // The destructor does not run for a constructor that throws.
        g_object_unref(m_handle);
        Throw(error);
    }
    OutliveTheBus();
}

DesktopNotification::~DesktopNotification() {
    if (!closed())
        notify_notification_close(m_handle, nullptr);
    g_object_unref(m_handle);
}

void DesktopNotification::Poll() {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

bool DesktopNotification::closed() const {
    // The library gives -1 until the message has been closed.
    return notify_notification_get_closed_reason(m_handle) >= 0;
}

} // namespace platform
