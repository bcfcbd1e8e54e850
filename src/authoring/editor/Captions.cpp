/*
 * Fills localized templates from level data and keeps no state of its own. Worlds and levels that
 * carry a weekly puzzle branch off early and are named by ISO year and week, the others by the
 * world's id.
 */
#include "authoring/editor/Captions.h"

#include "engine/text/Locale.h"
#include "foundation/strings/StringManager.h"
#include "foundation/utils/Text.h"
#include "puzzle/worlds/LevelManager.h"

#include <cctype>

namespace authoring::Captions {

using namespace engine;
using namespace foundation;
using namespace puzzle;

namespace {

std::string OfWeek(const WeeklyPuzzleProperties& weekly) {
    // The year is the ISO year, so a week can begin in the calendar year before: week 1 of 2026
    // reads Dec 29 to Jan 4.
    const DateTime monday = DateTime::FromIsoWeek({weekly.year, weekly.week});
    const auto format = [](DateTime day) { return Shared<Locale>().FormatDate(day, "MMM d"); };
    return Localize("editor-week-option", weekly.year, weekly.week, format(monday), format(monday.AddDays(6)));
}

} // namespace

std::string OfMode(GameMode mode) {
    return Localize(fmt::format("editor-mode-{}", ModeName(mode)));
}

std::string OfWorld(const WorldProperties& world) {
    if (world.weeklyPuzzle)
        return OfWeek(*world.weeklyPuzzle);
    // A final digit is set apart by a space, as in "Pets 1". The empty title is ruled out first,
    // because `back()` needs a character.
    std::string title = Utils::ToTitleCase(world.id);
    if (title.empty())
        title = Localize("editor-untitled");
    else if (std::isdigit(static_cast<unsigned char>(title.back())))
        title.insert(title.end() - 1, ' ');
    return Localize("editor-world-option", world.index + 1, title);
}

std::vector<std::string> OfWorlds(GameMode mode) {
    std::vector<std::string> captions;
    for (const WorldProperties& world : LevelManager::instance().GetWorlds(mode))
        captions.push_back(OfWorld(world));
    return captions;
}

std::string OfLevel(const LevelPlace& place) {
    if (const auto& weekly = place.world->weeklyPuzzle)
        return Localize("editor-title-weekly", OfMode(place.mode), weekly->year, weekly->week, place.index + 1);
    // With an error code `exists` does not throw; a failed check shows no star.
    std::error_code ignored;
    return Localize("editor-title", OfMode(place.mode), Utils::ToTitleCase(place.world->id), place.index + 1,
                    exists(place.file(), ignored) ? "*" : "");
}

std::string OfImageSize(std::size_t bytes) {
    // The thresholds themselves pass: 12000 is usual, 11999 is not.
    const bool unusual = bytes < IMAGE_SIZE_LOW_THRESHOLD || bytes > IMAGE_SIZE_HIGH_THRESHOLD;
    return fmt::format("<b>{}</b>{}", Shared<Locale>().FormatNumber(static_cast<double>(bytes)),
                       unusual ? " \uf071" : "");
}

} // namespace authoring::Captions
