#pragma once

#include "engine/core/Random.h"
#include "tournament/rules/TournamentBot.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// The field of a tournament is never stored: it follows from its start time, the player's id and the league.
namespace tournament {

/// The stars of a middling bot, by league. Higher leagues use the last entry.
inline constexpr std::array LEAGUE_STARS{10, 15, 19, 25, 47};

struct FieldSettings {
    std::int32_t seed = 0;
    /// Clamped to the number of names.
    int botCount = 0;
    int durationHours = 0;
    int league = 0;
};

std::int32_t FieldSeed(engine::DateTime startTime, std::string_view playerID);

/// The pool of nicknames, from the packed resources.
std::vector<std::string> LoadBotNames();

/// `count` names drawn from the pool, none twice.
std::vector<std::string> GetBotNames(std::vector<std::string> pool, int count, engine::Random& random);

/// Draws from a generator of its own, so the game's is left undisturbed.
std::vector<TournamentBot> GenerateBots(const FieldSettings& settings, const std::vector<std::string>& namePool);

} // namespace tournament
