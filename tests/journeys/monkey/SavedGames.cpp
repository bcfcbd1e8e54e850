/*
 * Builds the list of starting points for a monkey, each a game setup with an optional test that
 * the game has arrived there. Player returns a function that fills in a profile when it is called,
 * and hands that profile on to a further function for what is special about the case. The dates
 * written into the profiles and the start times in the list depend on each other and have to be
 * changed together.
 */
#include "SavedGames.h"

#include "engine/resources/Resources.h"
#include "meta/sale/WorldPackSaleManager.h"
#include "meta/weekly/WeeklyPuzzleManager.h"
#include "services/store/VIPManager.h"
#include "tournament/TournamentManager.h"

using namespace engine;
using namespace foundation;
using tournament::TournamentManager;

namespace journeys {
namespace {

using Status = ProfileProgress::Status;

// Reads through the runtime's resources, so it can be called only while a runtime exists.
std::vector<puzzle::WorldProperties> BasicWorlds() {
    std::vector<puzzle::WorldProperties> worlds;
    const Json catalog = runtime().resources().ReadJson("Levels/Basic/Levels.json");
    for (const Json& world : catalog["worlds"])
        worlds.push_back(puzzle::WorldProperties::Deserialize(world));
    return worlds;
}

/// A player who has won that many levels, world by world, and then changes as `more` says.
auto Player(int levels, int coins, std::function<void(Profile&)> more = {}) {
    // Captures by value, as the function outlives this call. The catalogue is read inside it, so
    // building the list of saved games needs no runtime.
    return [=](Profile& profile) {
        profile.player().SetStars(levels);
        profile.player().SetLevelsCompleted(levels);
        profile.player().SetCoins(coins);
        int left = levels;
        for (const auto& world : BasicWorlds()) {
            // With worlds of 5 and 6 levels, 8 wins complete the first and leave the second
            // unlocked at 3. Later worlds get no entry, and wins beyond the last world are left
            // over.
            const int won = std::min(left, world.levelCount);
            if (won > 0) {
                profile.progress()[GameMode::BASIC].GetOrAdd(world.id) = {
                    won == world.levelCount ? Status::COMPLETED : Status::UNLOCKED, won};
            }
            left -= won;
        }
        // Runs last, so it can overwrite the progress set above.
        if (more)
            more(profile);
    };
}

/// The album has last week's picture, and the weeks that the clock may jump to are nearly done.
void PlayWeeks(Profile& profile) {
    auto& weeks = profile.progress()[GameMode::WEEKLY];
    weeks.GetOrAdd("2026-W53") = {Status::COMPLETED, 7};
    // Odd weeks stand at 4 and even ones at 6. By the ISO calendar 2026 has 53 weeks and 2027 has
    // 52, so the entries follow on without a gap.
    for (int week = 1; week <= 52; ++week)
        weeks.GetOrAdd(fmt::format("2027-W{:02}", week)) = {Status::UNLOCKED, week % 2 ? 4 : 6};
}

/// Each is close to its end, where the gifts and prompts are.
void OpenEveryWorld(Profile& profile) {
    // Replaces what Player wrote: a world of 25 levels goes back to unlocked with 23 won, while
    // the stars and the count of completed levels stay.
    for (const auto& world : BasicWorlds())
        profile.progress()[GameMode::BASIC].GetOrAdd(world.id) = {Status::UNLOCKED, world.levelCount - 2};
    PlayWeeks(profile);
}

void EnterTournament(Profile& profile) {
    ProfileTournament& entry = profile.tournament();
    entry.nickname = "Monkey";
    entry.tutorialShown = true;
    // The MidTournament entry starts at 9:00 on 7 January, after startTime and nine hours before
    // endTime.
    entry.pendingTime = DateTime(2027, 1, 4);
    entry.startTime = DateTime(2027, 1, 4, 13);
    entry.endTime = DateTime(2027, 1, 7, 18);
    entry.nextTime = DateTime(2027, 1, 8, 12);
    entry.starsCollected = 40;
}

bool IsInTournament() {
    return TournamentManager::instance().status() == TournamentManager::Status::ACTIVE;
}

bool IsInMidWeek() {
    // May be null, hence the test before the progress is read.
    const auto* week = meta::WeeklyPuzzleManager::instance().GetCurrentPuzzle();
    return week && meta::WeeklyPuzzleManager::GetProgress(*week).level > 0;
}

} // namespace

std::vector<SavedGame> SavedGames() {
    const auto subscribe = [](Profile& profile) { profile.subscription().subscribed = true; };
    // Entries without a third member keep the default condition, which holds at once. MidWeek
    // starts on 8 January 2027, in week 1, for which PlayWeeks gives 4 levels.
    return {
        {"New", {.language = "", .consentGranted = false}},
        {"Early", {.profile = Player(8, 350), .language = "de"}},
        {"Rich", {.profile = Player(2000, 1'000'000, OpenEveryWorld)}},
        {"MidTournament", {.profile = Player(78, 400, EnterTournament), .time = "2027-01-07T09:00:00"}, IsInTournament},
        {"MidWeek", {.profile = Player(27, 500, PlayWeeks), .time = "2027-01-08T09:00:00"}, IsInMidWeek},
        {"SaleRunning",
         {.profile = Player(53, 3000), .language = "fr"},
         [] { return meta::WorldPackSaleManager::instance().active(); }},
        {"Broke", {.profile = Player(103, 0), .language = "es"}},
        {"VIP", {.profile = Player(128, 200, subscribe)}, services::VIPManager::member},
    };
}

} // namespace journeys
