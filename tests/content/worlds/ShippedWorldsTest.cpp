/*
 * Reads the catalogues, bundles and images in the build folder and checks them against what the
 * game relies on. ReadCatalog gives the worlds of one mode, OpenBundle finds the archive of a
 * world and ReadLevels unpacks its levels in order. The tests need a finished build of the
 * content, and cover the order of the map, star thresholds, rising difficulty, the daily and
 * weekly worlds, and repeated files.
 */
#include "content/core/Files.h"
#include "content/worlds/Difficulty.h"
#include "content/worlds/WorldDesigner.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "puzzle/records/LevelProperties.h"
#include "puzzle/records/WorldOrder.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

using namespace content;
using namespace engine;
using namespace foundation;
using namespace puzzle;

// What the game expects of the content that the build has made.
namespace {

std::vector<WorldProperties> ReadCatalog(GameMode mode) {
    const Json catalog =
        ReadJsonInput(support::BuildFolder() / "resources/Levels" / GetFolderName(mode) / "Levels.json");
    std::vector<WorldProperties> worlds;
    for (const Json& world : catalog.at("worlds"))
        worlds.push_back(WorldProperties::Deserialize(world));
    return worlds;
}

Archive OpenBundle(const WorldProperties& world) {
    // Embedded worlds lie among the game's resources, the others in the folder of the site, so a
    // wrong flag makes the bundle be sought in the wrong place.
    const char* folder = world.embedded ? "resources/AssetBundles" : "site/lumbrix/live/bundles/android";
    return Archive::FromFile(support::BuildFolder() / folder / world.bundle);
}

std::vector<LevelProperties> ReadLevels(const WorldProperties& world) {
    const Archive bundle = OpenBundle(world);
    std::vector<LevelProperties> levels;
    for (int index = 0; index < world.levelCount; ++index)
        levels.push_back(LevelProperties::Deserialize(ParseJson(bundle.Read(LevelProperties::GetFileName(index)))));
    return levels;
}

TEST(ShippedWorlds, FillTheMapInItsOrder) {
    const auto icons = support::BuildFolder() / "resources/Textures/WorldIcons";
    std::array catalogs{ReadCatalog(GameMode::BASIC), ReadCatalog(GameMode::PREMIUM)};
    // One position for each catalogue. The map mixes both modes, so each row takes the next world
    // of its own mode, with premium as index 0 or 1.
    std::array<std::size_t, 2> next{};
    for (int row = 0; row < std::ssize(WorldOrder::ORDER); ++row) {
        const bool premium = WorldOrder::ORDER[row].mode == GameMode::PREMIUM;
        const WorldProperties& world = catalogs[premium].at(next[premium]++);
        // Stops at the first mismatch, because every later row of that mode could be out of step
        // too.
        ASSERT_EQ(world.id, WorldOrder::ORDER[row].id);
        EXPECT_EQ(world.levelCount, row == 0 ? 5 : 25) << world.id;
        EXPECT_EQ(world.embedded, row < 10) << world.id;
        EXPECT_TRUE(std::filesystem::exists(icons / (world.icon + ".webp"))) << world.id;
    }
}

TEST(ShippedWorlds, OpenBeforeTheLevelsAboveThemRunOut) {
    int stars = 0;
    for (const WorldProperties& world : ReadCatalog(GameMode::BASIC)) {
        // Counts one star for each level of the worlds above. After worlds of 5 and 25 levels, the
        // next may ask for at most 30; the first world has none above it and must ask for nothing.
        EXPECT_LE(world.starThreshold, stars) << world.id;
        EXPECT_TRUE(stars == 0 || (world.starThreshold > 0 && world.price > 0)) << world.id;
        EXPECT_EQ(world.price % 10, 0) << world.id;
        stars += world.levelCount;
    }
}

TEST(ShippedWorlds, TeachFirstAndThenGetHarder) {
    const auto worlds = ReadCatalog(GameMode::BASIC);
    const auto opening = ReadLevels(worlds.front());
    const auto firstDecoy = std::ranges::find_if(opening, [](const auto& level) { return level.pieces.back().fake; });
    // Must stop the test if no level has a decoy, since the iterator is dereferenced below.
    ASSERT_NE(firstDecoy, opening.end());
    EXPECT_EQ(opening.front().tutorial, BASIC_TUTORIAL);
    EXPECT_EQ(firstDecoy->tutorial, DECOY_TUTORIAL);
    for (const BoardProperties& board : {opening.front().board, firstDecoy->board}) {
        EXPECT_GT(board.GetCells(0).size(), board.GetCells(1).size());
        EXPECT_GT(board.GetCells(1).size(), board.GetCells(2).size());
    }

    // Neighbouring worlds may be equally hard, but none may be easier than the one before.
    EXPECT_TRUE(std::ranges::is_sorted(worlds, {}, &WorldProperties::difficulty));
    const auto last = ReadLevels(worlds.back());
    EXPECT_EQ(opening.front().pieces.size(), 2u);
    EXPECT_LT(last.front().pieces.size(), last.back().pieces.size());
    EXPECT_EQ(last.back().pieces.size(), 11u);
    EXPECT_TRUE(last.back().pieces.back().fake);
}

TEST(ShippedWorlds, IncludeThreeMedalsAndEveryWeek) {
    // Joined into one text, so that a single comparison covers the order, names, level counts and
    // flags, and also shows a missing or extra world.
    std::string medals;
    for (const WorldProperties& world : ReadCatalog(GameMode::DAILY))
        medals += fmt::format("{} {} {}, ", world.id, world.levelCount, world.embedded);
    EXPECT_EQ(medals, "bronze 60 true, silver 60 true, gold 60 true, ");

    const auto weeks = ReadCatalog(GameMode::WEEKLY);
    // Four weeks up to 2026-W53, then two years of 52 weeks, 108 in all. The year 2026 has 53
    // weeks by the ISO calendar.
    ASSERT_EQ(weeks.size(), 4u + 52 + 52);
    EXPECT_EQ(weeks[3].id, "2026-W53");
    for (const WorldProperties& week : weeks) {
        const auto thumbnail = support::BuildFolder() / "resources" / week.weeklyPuzzle.value().thumbnail;
        EXPECT_EQ(ReadImageSize(ReadFile(GetPictureFileName(thumbnail))), Vec2i(512));
        EXPECT_TRUE(week.embedded);
    }
}

TEST(ShippedWorlds, NeverShowAPictureTwice) {
    // Shared by all modes, so a repeat is found across worlds as well as within one. It holds
    // hashes of the contents, not names: a copy under another name fails, and so do two identical
    // level files.
    std::set<std::size_t> seen;
    for (const GameMode mode : GAME_MODES) {
        for (const WorldProperties& world : ReadCatalog(mode)) {
            const Archive bundle = OpenBundle(world);
            for (const std::string& name : bundle.names())
                EXPECT_TRUE(seen.insert(std::hash<Bytes>()(bundle.Read(name))).second) << world.id << " " << name;
        }
    }
}

} // namespace
