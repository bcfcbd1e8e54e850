/*
 * Turns the level manager's current level and the caller's stats into analytics events. Each
 * reporter picks its key groups, and Report merges them into one object, adds the balances and
 * sends it. LevelKeys also works alone, for events that are put together elsewhere.
 */
#include "puzzle/level/LevelAnalytics.h"

#include "puzzle/worlds/LevelManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/Reports.h"

namespace puzzle {

using namespace engine;

namespace {

Json HistoryKeys(const LevelStats& stats) {
    return {{"previouslyCompleted", stats.previouslyCompleted}};
}

Json AttemptKeys(const LevelStats& stats) {
    return {{"resetsUsed", stats.resets},
            {"timeInLevel", RoundToInt(stats.duration)},
            {"movesUsed", stats.moves},
            {"hintsUsed", stats.hintsUsed}};
}

void Report(std::string_view eventID, std::initializer_list<Json> keyGroups) {
    // The key groups are built before this check runs, so LevelKeys has to test for a level
    // itself.
    if (!LevelManager::instance().hasLevel())
        return;
    Json parameters = Json::object();
    // Where two groups share a key, the later one wins.
    for (const Json& keys : keyGroups)
        parameters.update(keys);
    services::AnalyticsManager::instance().ReportEvent(eventID, services::WithBalances(std::move(parameters)));
}

} // namespace

Json LevelKeys() {
    const LevelManager& levels = LevelManager::instance();
    if (!levels.hasLevel())
        return Json::object();
    // Adds 1 to both indices and pads them to three digits: indices 0 and 11 give "001-012".
    return {{"levelName", fmt::format("{:03}-{:03}", levels.world()->index + 1, levels.level()->index + 1)},
            {"levelType", foundation::ModeName(levels.mode())},
            {"worldName", levels.world()->id}};
}

void ReportLevelStarted(const LevelStats& stats) {
    Report("levelStarted", {LevelKeys(), HistoryKeys(stats)});
}

void ReportLevelCompleted(const LevelStats& stats) {
    Report("levelCompleted", {LevelKeys(), HistoryKeys(stats), AttemptKeys(stats)});
}

void ReportLevelAborted(const LevelStats& stats) {
    Report("levelAborted", {LevelKeys(), HistoryKeys(stats), AttemptKeys(stats)});
}

void ReportHintUsed(const LevelStats& stats) {
    Report("powerUpUsed", {Json{{"powerUpName", "hint"}}, LevelKeys(), AttemptKeys(stats)});
}

} // namespace puzzle
