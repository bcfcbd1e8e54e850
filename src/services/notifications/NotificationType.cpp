/*
 * Finds the analytics name of a type by its position, so NAMES must follow the enum's order; a
 * value beyond the table makes at() throw.
 */
#include "services/notifications/NotificationType.h"

#include <array>

namespace services {

std::string_view NotificationName(NotificationType type) {
    constexpr std::array<std::string_view, 10> NAMES{
        "short-first-session",       "daily-puzzle-silver", "daily-puzzle-gold", "weekly-puzzle-piece",
        "weekly-puzzle-new-picture", "come-back",           "come-back-reward",  "tournament-started",
        "tournament-about-to-end",   "tournament-ended"};
    return NAMES.at(static_cast<std::size_t>(type));
}

} // namespace services
