/*
 * Builds the simulated opponents of a tournament from a seed, so that equal settings and an equal
 * name pool give the same field again. FieldSeed mixes the start time and the player's id.
 * GenerateBots seeds one generator, which first shuffles the names and then draws each bot's
 * score, idle times and curve. The order and number of the draws are part of the result: one more
 * or less shifts those that follow.
 */
#include "tournament/rules/BotField.h"

#include "engine/Runtime.h"
#include "engine/resources/Resources.h"
#include "foundation/utils/Picks.h"

namespace tournament {

using namespace engine;
using namespace foundation;

namespace {

constexpr int MULTIPLIER_COUNT = 50;
constexpr std::array BOT_SCORE_MULTIPLIER_MIN{2.5f, 1.8f, 1.5f, 1.2f};
constexpr std::array BOT_SCORE_MULTIPLIER_MAX{3.5f, 2.8f, 2.5f, 1.8f};
/// So many bots score from the first moment, so that the standings are never empty.
constexpr int EARLY_STARTERS = 6;
constexpr float MAX_IDLE_SHARE = 0.15f;
constexpr float MIN_SHAPE = 0.5f;
constexpr float MAX_SHAPE = 5;

/// The first few bots are the strong ones of the tables; each later one is 8 % weaker than the one before.
float DrawMultiplier(int index, Random& random) {
    constexpr int LISTED = BOT_SCORE_MULTIPLIER_MIN.size();
    if (index < LISTED)
        return random.Range(BOT_SCORE_MULTIPLIER_MIN[index], BOT_SCORE_MULTIPLIER_MAX[index]);
    const auto toFiveDecimals = [](double value) { return static_cast<float>(std::rint(value * 1e5) / 1e5); };
    // Index 4 gives 0.92^0 = 1, a range of 1 to 1.5; index 5 gives 0.92 to 1.38. From index 49 on
    // the range stays the same.
    const double decay = std::pow(0.92, std::min(index, MULTIPLIER_COUNT - 1) - LISTED);
    return random.Range(toFiveDecimals(decay), toFiveDecimals(1.5 * decay));
}

TimeSpan DrawIdleTime(int durationHours, Random& random) {
    // For 48 hours the longest idle time is 0.15 * 48 = 7.2 hours. The result is rounded to whole
    // milliseconds.
    const float hours = random.Range(0.0f, MAX_IDLE_SHARE) * static_cast<float>(durationHours);
    return TimeSpan::FromSeconds(std::rint(hours * 3'600'000.0) / 1000);
}

std::uint32_t HashDate(DateTime time) {
    // Counts in steps of 100 nanoseconds. The upper half is folded into the lower, so that both
    // reach the 32-bit result.
    const auto ticks = static_cast<std::uint64_t>((time - DateTime::Min()).totalMicroseconds()) * 10;
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

std::uint32_t HashText(std::string_view text) {
    std::array<std::uint32_t, 2> halves{5381, 5381};
    for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i)
        halves[i % 2] = (halves[i % 2] * 33) ^ static_cast<unsigned char>(text[i]);
    return halves[0] + halves[1] * 1566083941;
}

} // namespace

std::int32_t FieldSeed(DateTime startTime, std::string_view playerID) {
    return static_cast<std::int32_t>(HashDate(startTime) ^ HashText(playerID));
}

std::vector<std::string> LoadBotNames() {
    return runtime().resources().ReadJson("JSON/BotNames.json").at("names").get<std::vector<std::string>>();
}

std::vector<std::string> GetBotNames(std::vector<std::string> pool, int count, Random& random) {
    // A negative count would turn into a huge unsigned size below and yield the whole pool.
    if (count <= 0)
        return {};
    Utils::Shuffle(pool, random);
    pool.resize(std::min<std::size_t>(count, pool.size()));
    return pool;
}

std::vector<TournamentBot> GenerateBots(const FieldSettings& settings, const std::vector<std::string>& namePool) {
    Random random(settings.seed);
    const int leagueStars = LEAGUE_STARS[std::clamp<int>(settings.league, 0, LEAGUE_STARS.size() - 1)];

    std::vector<TournamentBot> bots;
    for (std::string& name : GetBotNames(namePool, settings.botCount, random)) {
        const int index = static_cast<int>(bots.size());
        // Braces keep the draws in this order.
        bots.push_back(
            {.name = std::move(name),
             .finalScore = std::max(1, RoundToInt(DrawMultiplier(index, random) * static_cast<float>(leagueStars))),
             .startInterval = DrawIdleTime(settings.durationHours, random),
             .endInterval = DrawIdleTime(settings.durationHours, random),
             .alpha = random.Range(MIN_SHAPE, MAX_SHAPE),
             .beta = random.Range(MIN_SHAPE, MAX_SHAPE)});
        // Cleared only after the draw, so that early starters use up as many random numbers as the
        // others.
        if (index < EARLY_STARTERS)
            bots.back().startInterval = {};
    }
    // Until here the strong bots stand first, because the index decides the multiplier.
    Utils::Shuffle(bots, random);
    return bots;
}

} // namespace tournament
