/*
 * Generates weeks of puzzles into a temporary folder and judges them by the files on disk. The
 * fixture's generator draws from the fixture's random source, whose fixed seed makes each test
 * repeatable. Tests compare the days read back, or a snapshot of all files taken before and after
 * a call that must fail.
 */
#include "authoring/generators/WeeklyPuzzleGenerator.h"

#include "engine/io/Files.h"
#include "puzzle/records/WeeklyBoard.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>

using namespace authoring;
using namespace engine;
using namespace puzzle;
namespace fs = std::filesystem;

namespace {

constexpr int PLENTY_OF_ROUNDS = 2000;

class WeeklyPuzzleGeneratorTest : public testing::Test {
protected:
    WeeklyPuzzleGeneratorTest() {
        world.id = "week";
        world.sourcePath = "Weekly/week";
        world.levelCount = WeeklyBoard::LEVELS_PER_WEEK;
    }

    fs::path FileOf(int day) const { return data / world.sourcePath / LevelProperties::GetFileName(day); }

    WeeklyPuzzleGenerator::Week ReadWeek() const {
        WeeklyPuzzleGenerator::Week week;
        for (int day = 0; day < world.levelCount; ++day)
            week.push_back(LevelProperties::Deserialize(ParseJson(ReadFile(FileOf(day)))));
        return week;
    }

    // Walks the whole folder and not just the week's, so that stray files show up as well.
    // Directories are left out, including one that blocks a day.
    std::map<fs::path, Bytes> ReadAllFiles() const {
        std::map<fs::path, Bytes> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data.path())) {
            if (entry.is_regular_file())
                files[entry.path()] = ReadFile(entry.path());
        }
        return files;
    }

    // The generator is built from the folder and the random source, so both must be declared
    // before it.
    TemporaryFolder data;
    Random random{3};
    WeeklyPuzzleGenerator generator{data.path(), random};
    WorldProperties world;
};

TEST_F(WeeklyPuzzleGeneratorTest, WritesSevenDaysThatCoverTheLargeBoard) {
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(generator.Generate(world, "Large", PLENTY_OF_ROUNDS));
        std::vector<Vec2i> covered;
        int region = 0;
        for (const LevelProperties& day : ReadWeek()) {
            EXPECT_EQ(day.id, "week-" + std::to_string(region++));
            EXPECT_EQ(day.image.path, "Large");
            // Columns of a hex grid are staggered, so a shift by an odd number of them would
            // change the shape of a region.
            EXPECT_FALSE(HexGrid::IsOdd(day.weeklyPuzzleOffset.x));
            std::ranges::copy(WeeklyBoard::GetRegion(day), std::back_inserter(covered));
        }
        // A permutation allows neither gaps nor overlaps between the days' regions.
        EXPECT_TRUE(std::ranges::is_permutation(covered, BoardProperties(WeeklyBoard::SIZE, 0).GetCells()));
        // Later rounds write over the earlier ones, and still no extra file may remain.
        EXPECT_EQ(ReadAllFiles().size(), 7u);
    }
}

TEST_F(WeeklyPuzzleGeneratorTest, WritesNothingWhenItsRoundsRunOut) {
    support::ExpectWarning("Weekly puzzle generation failed");
    const Random before = random;
    EXPECT_FALSE(generator.Generate(world, "Large", 0));
    EXPECT_NE(random, before) << "it tries once whatever the maximum";
    EXPECT_TRUE(ReadAllFiles().empty());
}

TEST_F(WeeklyPuzzleGeneratorTest, KeepsTheOldWeekWholeWhenADayCannotBeWritten) {
    support::ExpectWarning("could not be written");
    // The first, a middle and the last day, so that the failure comes before, between and after
    // other writes.
    for (const int blockedDay : {0, 3, 6}) {
        ASSERT_TRUE(generator.Generate(world, "Old", PLENTY_OF_ROUNDS));
        // With day 1 absent beforehand, undoing the write means removing a new file as well as
        // restoring old ones.
        fs::remove(FileOf(1));
        fs::remove(FileOf(blockedDay));
        // A directory in the file's place makes writing that day fail.
        fs::create_directory(FileOf(blockedDay));
        const auto before = ReadAllFiles();

        EXPECT_FALSE(generator.Generate(world, "New", PLENTY_OF_ROUNDS));
        EXPECT_EQ(ReadAllFiles(), before);
        // Clears the way for the next round, which must write all seven days again.
        fs::remove(FileOf(blockedDay));
    }
}

TEST_F(WeeklyPuzzleGeneratorTest, ReordersTheDaysWithoutChangingThem) {
    ASSERT_TRUE(generator.Generate(world, "Large", PLENTY_OF_ROUNDS));
    const auto original = ReadWeek();
    // Serves the days from memory in their first order, whatever the files hold by now.
    const auto read = [&](int day) { return std::optional(original[day]); };

    ASSERT_TRUE(generator.RandomizePieceOrder(world, read));
    // A shuffle may by chance change nothing, but the fixed seed gives the same outcome on each
    // run.
    EXPECT_NE(ReadWeek(), original);
    EXPECT_TRUE(std::ranges::is_permutation(ReadWeek(), original));

    ASSERT_TRUE(generator.SortPieceOrder(world, read));
    const auto sorted = ReadWeek();
    EXPECT_TRUE(std::ranges::is_permutation(sorted, original));
    EXPECT_TRUE(std::ranges::is_sorted(sorted, {}, [](const auto& day) { return day.board.GetCells().size(); }));

    support::ExpectWarning("level 5 cannot be read");
    // Day 4 counts from zero, and the warning calls it level 5. Four days have been readable by
    // then, yet no file may change.
    EXPECT_FALSE(generator.RandomizePieceOrder(world, [&](int day) { return day == 4 ? std::nullopt : read(day); }));
    EXPECT_EQ(ReadWeek(), sorted);
}

} // namespace
