/*
 * Turns a moment into a bot's star count: 0 before its window, the full score after it, and a
 * point on its curve in between.
 */
#include "tournament/rules/TournamentBot.h"

#include "engine/core/Math.h"
#include "tournament/rules/IncompleteBetaFunction.h"

namespace tournament {

using namespace engine;

int TournamentBot::GetScore(DateTime start, DateTime end, DateTime current) const {
    const DateTime opens = start + startInterval;
    const DateTime closes = end - endInterval;
    if (current < opens)
        return 0;
    if (current >= closes)
        return finalScore;
    // The returns above leave opens <= current < closes, so the divisor is positive and x lies in
    // 0..1.
    const double x = (current - opens).totalSeconds() / (closes - opens).totalSeconds();
    return std::max(1, RoundToInt(static_cast<float>(IncompleteBetaFunction::Calculate(alpha, beta, x) * finalScore)));
}

} // namespace tournament
