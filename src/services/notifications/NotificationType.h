#pragma once

#include <string_view>

namespace services {

/// What a notification reminds the player of.
enum class NotificationType {
    SHORT_FIRST_SESSION,
    DAILY_PUZZLE_SILVER,
    DAILY_PUZZLE_GOLD,
    WEEKLY_PUZZLE_PIECE,
    WEEKLY_PUZZLE_NEW_PICTURE,
    COME_BACK,
    COME_BACK_REWARD,
    TOURNAMENT_STARTED,
    TOURNAMENT_ABOUT_TO_END,
    TOURNAMENT_ENDED,
};

/// Such as "come-back-reward": how analytics knows it.
std::string_view NotificationName(NotificationType type);

} // namespace services
