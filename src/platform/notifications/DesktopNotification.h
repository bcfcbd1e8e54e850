#pragma once

#include "engine/core/Bitmap.h"

#include <string>

struct _NotifyNotification; // NOLINT(bugprone-reserved-identifier): the library's name.

namespace platform {

/// One message with the desktop's notification daemon. It is taken down with this object, since after that nobody
/// would hear a click on it.
class DesktopNotification {
public:
    /// Throws when no daemon takes it.
    DesktopNotification(const std::string& title, const std::string& body, const engine::Bitmap& icon);
    ~DesktopNotification();
    DesktopNotification(const DesktopNotification&) = delete;
    DesktopNotification& operator=(const DesktopNotification&) = delete;

    /// Takes in what the daemon has said about any of them, without waiting.
    static void Poll();

    bool clicked() const { return m_clicked; }
    /// Dismissed by the player or by the daemon.
    bool closed() const;

private:
    _NotifyNotification* m_handle = nullptr;
    bool m_clicked = false;
};

} // namespace platform
