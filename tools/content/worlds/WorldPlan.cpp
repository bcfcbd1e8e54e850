/*
 * Turns a folder of JSON recipes into the ordered list of worlds to build. A recipe is checked and
 * read into one plan, and a weekly recipe's plan then serves as the template for one plan per week
 * of its range. PlanWorlds gathers the plans, refuses an id that is made twice, sorts the list and
 * only then sets the terms of unlocking, which depend on that order. Errors in a recipe's content
 * travel up as exceptions and get the file's path put before them on the way.
 */
#include "content/worlds/WorldPlan.h"

#include "content/core/Files.h"
#include "content/worlds/Difficulty.h"
#include "engine/time/DateTime.h"
#include "foundation/utils/Text.h"
#include "puzzle/records/WeeklyBoard.h"
#include "puzzle/records/WorldOrder.h"

#include <fmt/format.h>

#include <cstdio>
#include <set>

namespace content {

using namespace engine;
using namespace foundation;
using namespace puzzle;

namespace {

using WorldOrder::ORDER;

constexpr std::array<std::string_view, 6> RECIPE_KEYS{"id", "mode", "difficulty", "levels", "weeks", "picture"};
constexpr int DEFAULT_LEVEL_COUNT = 25;
constexpr int MAX_LEVEL_COUNT = 999;
/// The worlds of the map's first rows are packed with the game; the others are downloads.
constexpr int PACKED_ROWS = 10;

/// One past the last row for a world that is not on the map.
int FindRow(std::string_view id) {
    // A miss makes find return the end, so the result is the size of ORDER. Callers compare with
    // std::ssize(ORDER) to tell whether a world is on the map.
    return static_cast<int>(std::ranges::find(ORDER, id, &WorldOrder::Entry::id) - ORDER.begin());
}

// A missing key gives the fallback, which goes through the same check as a written number. The
// range is tested on the JSON value, before it is narrowed to int, so 5000000000 is refused
// instead of wrapping round. 25.0 is refused too, as it is not stored as an integer.
int ReadNumber(const Json& recipe, const char* key, int fallback, int min, int max) {
    const Json value = recipe.value(key, Json(fallback));
    if (!value.is_number_integer() || value < min || value > max)
        throw std::runtime_error(fmt::format("\"{}\" must be a whole number from {} to {}", key, min, max));
    return value.get<int>();
}

// A world on the map takes its mode from ORDER and must not state one; a world off the map must
// state "daily" or "weekly".
GameMode ReadMode(const Json& recipe, int row) {
    const Json mode = recipe.value("mode", Json());
    if (row < std::ssize(ORDER) && mode.is_null())
        return ORDER[row].mode;
    if (row == std::ssize(ORDER) && (mode == "daily" || mode == "weekly"))
        return mode == "daily" ? GameMode::DAILY : GameMode::WEEKLY;
    throw std::runtime_error("a world must either be on the map or have the \"mode\" \"daily\" or \"weekly\"");
}

// The mode must be set before this is called, as the source path starts with its folder. PlanWeek
// calls it again to replace the recipe's id by that of the week.
void SetID(WorldPlan& plan, const std::string& id) {
    plan.world.id = plan.world.bundle = id;
    plan.world.sourcePath = fmt::format("{}/{}", GetFolderName(plan.mode), id);
}

WorldPlan ReadRecipe(const Json& recipe, const std::string& id, const PictureComposer& composer) {
    if (!recipe.is_object() || recipe.value("id", Json()) != id)
        throw std::runtime_error(fmt::format("its \"id\" must be \"{}\", like its name", id));
    // Without this check a misspelt optional key would go unnoticed and its default would be used.
    for (const auto& member : recipe.items()) {
        if (std::ranges::find(RECIPE_KEYS, member.key()) == RECIPE_KEYS.end())
            throw std::runtime_error(fmt::format("unknown key \"{}\"", member.key()));
    }
    const int row = FindRow(id);
    WorldPlan plan;
    plan.mode = ReadMode(recipe, row);
    plan.theme = composer.ParseTheme(recipe.value("picture", Json()));
    plan.opening = row == 0;
    SetID(plan, id);

    WorldProperties& world = plan.world;
    world.name = "world-name-" + Utils::ToKebabCase(id);
    world.icon = plan.mode == GameMode::WEEKLY ? "" : "WorldIcon" + Utils::ToPascalCase(id);
    // Rows 0 to 9 are packed, and so are the daily and weekly worlds, whose row is the size of
    // ORDER. The rows between are downloads.
    world.embedded = row < PACKED_ROWS || row == std::ssize(ORDER);
    world.available = true;
    world.levelCount = ReadNumber(recipe, "levels", DEFAULT_LEVEL_COUNT, 1, MAX_LEVEL_COUNT);
    world.difficulty = ReadNumber(recipe, "difficulty", GetMapDifficulty(row), MIN_DIFFICULTY, MAX_DIFFICULTY);
    return plan;
}

/// The Mondays of the first and last week of a range such as "2026-W50..2028-W52".
std::pair<DateTime, DateTime> ReadWeeks(const Json& recipe) {
    const std::string text = recipe.value("weeks", "");
    IsoWeek first;
    IsoWeek last;
    char rest = 0;
    // A week passes only if it comes back unchanged from its date. 2027 has 52 ISO weeks, so no
    // date can come back as 2027-W53.
    const auto exists = [](IsoWeek week) { return week.year > 1 && DateTime::FromIsoWeek(week).isoWeek() == week; };
    // The fifth conversion catches text after the range: "2026-W50..2028-W52x" gives 5 instead of
    // 4. The weeks are looked at only once all four numbers have been read.
    if (std::sscanf(text.c_str(), "%4d-W%2d..%4d-W%2d%c", &first.year, &first.week, &last.year, &last.week, &rest) !=
            4 ||
        !exists(first) || !exists(last) || last < first)
        throw std::runtime_error("\"weeks\" must be a range of ISO weeks, such as \"2026-W50..2028-W52\"");
    return {DateTime::FromIsoWeek(first), DateTime::FromIsoWeek(last)};
}

// The plan comes by value, so each week changes its own copy of the recipe's. The id is set first
// because the thumbnail's path is built from the source path: week 3 of 2027 has the id
// "2027-W03".
WorldPlan PlanWeek(WorldPlan plan, IsoWeek week) {
    SetID(plan, fmt::format("{}-W{:02}", week.year, week.week));
    plan.world.levelCount = WeeklyBoard::LEVELS_PER_WEEK;
    WeeklyPuzzleProperties& weekly = plan.world.weeklyPuzzle.emplace(week.year, week.week);
    weekly.thumbnail = fmt::format("Levels/{}/{}", plan.world.sourcePath, weekly.GetThumbnailName());
    return plan;
}

void AddPlans(std::vector<WorldPlan>& plans, const Json& recipe, const WorldPlan& plan) {
    if (plan.mode != GameMode::WEEKLY) {
        plans.push_back(plan);
        return;
    }
    // Stepping by date and not by week number carries the loop over the end of a year: 2026-W53 is
    // followed by 2027-W01. The last week is included.
    for (auto [monday, last] = ReadWeeks(recipe); monday <= last; monday = monday.AddDays(7))
        plans.push_back(PlanWeek(plan, monday.isoWeek()));
}

/// A basic world opens a little before the levels above it run out, so that there is usually a choice of two.
void SetUnlockTerms(std::vector<WorldPlan>& plans) {
    constexpr int THRESHOLD_STEP = 5;
    constexpr int FIRST_PRICE = 200;
    constexpr int PRICE_STEP = 10;
    // Counts one star for each level of the basic worlds so far. The first basic world finds 0
    // here and keeps its default terms.
    int starsAbove = 0;
    int price = FIRST_PRICE;
    for (WorldPlan& plan : plans) {
        if (plan.mode != GameMode::BASIC)
            continue;
        if (starsAbove > 0) {
            // With 25 stars above: 25 - 1 - 10 = 14, rounded down to 10. With 100: 100 - 5 - 10 =
            // 85. With 3 the result is negative, and the next line raises it to 3, which can still
            // be reached.
            const int early = (starsAbove - starsAbove / 20 - 10) / THRESHOLD_STEP * THRESHOLD_STEP;
            plan.world.starThreshold = std::max(early, std::min(starsAbove, THRESHOLD_STEP));
            plan.world.price = std::exchange(price, price + PRICE_STEP);
        }
        starsAbove += plan.world.levelCount;
    }
}

} // namespace

std::string GetFolderName(GameMode mode) {
    return Utils::ToPascalCase(ModeName(mode));
}

std::vector<WorldPlan> PlanWorlds(const std::filesystem::path& recipeFolder, const PictureComposer& composer) {
    std::vector<WorldPlan> plans;
    std::set<std::string> ids;
    for (const std::filesystem::path& file : ListFiles(recipeFolder, ".json")) {
        const Json recipe = ReadJsonInput(file);
        try {
            AddPlans(plans, recipe, ReadRecipe(recipe, file.stem().string(), composer));
            // Each accepted plan has added one id, so the number of ids is the index of the first
            // plan that this recipe added.
            for (std::size_t added = ids.size(); added < plans.size(); ++added) {
                if (!ids.insert(plans[added].world.id).second)
                    throw std::runtime_error(fmt::format("another recipe makes \"{}\" too", plans[added].world.id));
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
        }
    }
    // Worlds off the map share one row, so the mode parts the daily from the weekly ones. Daily
    // worlds then go by difficulty, and weeks by id, which is the order of their dates while years
    // have four digits.
    std::ranges::sort(plans, {}, [](const WorldPlan& plan) {
        const int difficulty = plan.mode == GameMode::DAILY ? plan.world.difficulty : 0;
        return std::tuple(FindRow(plan.world.id), plan.mode, difficulty, plan.world.id);
    });
    // Must follow the sort, as the stars above a world are summed in the order of the list.
    SetUnlockTerms(plans);
    return plans;
}

} // namespace content
