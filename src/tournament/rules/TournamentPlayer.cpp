/*
 * Orders two rows by higher score, then the user before the others, then the earlier join time,
 * and last by name in the locale's order.
 */
#include "tournament/rules/TournamentPlayer.h"

#include "engine/core/Shared.h"
#include "engine/text/Locale.h"

namespace tournament {

int TournamentPlayer::CompareTo(const TournamentPlayer& other) const {
    if (score != other.score)
        return score > other.score ? -1 : 1;
    if (isUser != other.isUser)
        return isUser ? -1 : 1;
    if (joinTime != other.joinTime)
        return joinTime < other.joinTime ? -1 : 1;
    return engine::Shared<engine::Locale>().Compare(name, other.name);
}

} // namespace tournament
