/*
 * Brings stored progress from an older format to the current one, a format at a time. Each step
 * expects exactly the ids that the step before it leaves: numbered worlds are reordered, then
 * named, then split in two, and the last step reads one of the halves. Steps therefore cannot be
 * swapped, and a new one belongs at the end, together with a higher `VERSION`.
 */
#include "foundation/profile/ProgressConversions.h"

#include "foundation/profile/ProfileProgress.h"

#include <fmt/format.h>

namespace foundation {

namespace {

using Mode = ProfileProgress::Mode;
using Status = ProfileProgress::Status;
using World = ProfileProgress::World;

/// No world had this number, so one that takes it over starts locked.
constexpr int NEW = 0;

// Number 7 gives the mode's name followed by "-world-007".
std::string NumberedID(GameMode mode, int number) {
    return fmt::format("{}-world-{:03}", ModeName(mode), number);
}

/// The n-th world takes over the one with the n-th of `oldNumbers`. Here and below, worlds not named are dropped.
void Renumber(ProfileProgress& progress, GameMode mode, std::initializer_list<int> oldNumbers) {
    // The old worlds are taken out first, since old and new ids overlap: writing in place would
    // overwrite a world before it had been read.
    const Mode old = std::exchange(progress[mode], {});
    int number = 0;
    for (const int oldNumber : oldNumbers)
        progress[mode].GetOrAdd(NumberedID(mode, ++number)) =
            oldNumber == NEW ? World() : old.Get(NumberedID(mode, oldNumber));
}

/// The n-th name takes over the world numbered n.
void Name(ProfileProgress& progress, GameMode mode, std::initializer_list<std::string_view> names) {
    const Mode old = std::exchange(progress[mode], {});
    int number = 0;
    for (const std::string_view name : names)
        progress[mode].GetOrAdd(name) = old.Get(NumberedID(mode, ++number));
}

// Splits a world at level 25. Unlocked at 30, it becomes a completed half and one unlocked at 5;
// at exactly 25 the second half is unlocked at 0; at 12 the first half keeps its place and the
// second is locked.
std::pair<World, World> Halves(World whole) {
    constexpr int HALF = 25;
    constexpr World COMPLETED_HALF{Status::COMPLETED, HALF};
    if (whole.status == Status::LOCKED)
        return {};
    if (whole.status == Status::COMPLETED)
        return {COMPLETED_HALF, COMPLETED_HALF};
    if (whole.level >= HALF)
        return {COMPLETED_HALF, {Status::UNLOCKED, whole.level - HALF}};
    return {whole, {}};
}

// World 2 takes over old world 11, world 3 old world 2, and the last two start locked.
void ReorderPremiumWorlds(ProfileProgress& progress) {
    Renumber(progress, GameMode::PREMIUM, {1, 11, 2, 3, 10, 12, 4, 5, 13, 6, 7, 14, 8, 9, NEW, NEW});
}

// Worlds 9 and 16 are the new ones, so old world 9 becomes 10 and old world 15 becomes 17.
void InsertBasicWorlds(ProfileProgress& progress) {
    Renumber(progress, GameMode::BASIC, {1, 2, 3, 4, 5, 6, 7, 8, NEW, 9, 10, 11, 12, 13, 14, NEW, 15, 16, 17, 18});
}

// The position of a name is the number it replaces, so the order of these lists must not change:
// "bigCats", the ninth, takes over basic world 9.
void NameWorlds(ProfileProgress& progress) {
    Name(progress, GameMode::BASIC,
         {"pets",       "landmarks",    "landscapes", "wildlife",   "candy",       "cityLife",     "flowers",
          "marineLife", "bigCats",      "food",       "vehicles",   "butterflies", "interiors",    "farmAnimals",
          "stillLife",  "adorableDogs", "popArt",     "watercolor", "knights",     "jungleAnimals"});
    Name(progress, GameMode::PREMIUM,
         {"jungle", "fruit", "vacation", "greenland", "gardening", "japan", "funnyDogs", "pastries", "northAmerica",
          "livingSculptures", "trekking", "waterfalls", "cactuses", "outerSpace", "australia", "natureUpClose"});
    Name(progress, GameMode::DAILY, {"easy", "normal", "hard"});
}

void SplitBasicWorlds(ProfileProgress& progress) {
    Mode& basic = progress[GameMode::BASIC];
    const Mode old = std::exchange(basic, {});
    // "vintageToys" is not among the names given by `NameWorlds`, so progress that came through
    // that step has no record of it and both its halves start locked.
    for (const std::string id :
         {"pets",       "landmarks",   "landscapes",   "wildlife", "candy",       "cityLife",  "flowers",
          "marineLife", "bigCats",     "food",         "vehicles", "butterflies", "interiors", "farmAnimals",
          "stillLife",  "vintageToys", "adorableDogs", "popArt",   "watercolor",  "knights",   "jungleAnimals"}) {
        const auto [first, second] = Halves(old.Get(id));
        basic.GetOrAdd(id + '1') = first;
        basic.GetOrAdd(id + '2') = second;
    }
}

void AddFirstWorldAndMedals(ProfileProgress& progress) {
    constexpr int LEVEL_COUNT = 5;
    Mode& basic = progress[GameMode::BASIC];
    // The new first world borrows its progress from "pets1": level 3 there gives unlocked at 3,
    // and 5 or more gives completed at 5. It is never locked, even if "pets1" is.
    const int level = std::min(LEVEL_COUNT, basic.Get("pets1").level);
    basic.GetOrAdd("gettingStarted") = {level == LEVEL_COUNT ? Status::COMPLETED : Status::UNLOCKED, level};

    Mode& daily = progress[GameMode::DAILY];
    const Mode old = std::exchange(daily, {});
    daily.GetOrAdd("bronze") = old.Get("easy");
    daily.GetOrAdd("silver") = old.Get("normal");
    daily.GetOrAdd("gold") = old.Get("hard");
}

/// The n-th converts format n to format n + 1.
constexpr std::array CONVERSIONS{ReorderPremiumWorlds, InsertBasicWorlds, NameWorlds, SplitBasicWorlds,
                                 AddFirstWorldAndMedals};
// Keeps the index in `ConvertProgress` within the array, and stops the build if the version is
// raised without a conversion.
static_assert(CONVERSIONS.size() == ProfileProgress::VERSION);

} // namespace

// Stored version 3 runs the conversions at index 3 and 4. A negative version, or one that is
// current or newer, leaves the progress as it was loaded.
void ConvertProgress(ProfileProgress& progress, int storedVersion) {
    for (int version = storedVersion; version >= 0 && version < ProfileProgress::VERSION; ++version)
        CONVERSIONS[version](progress);
}

} // namespace foundation
