/*
 * Drives the daily puzzle through its medals by setting the clock, and checks which level is
 * offered, what it pays and when the next one opens. Start loads the current puzzle and sums it up
 * as one string, while NextPuzzle ends it and begins the wait for its successor. The level index
 * moves with the days of play and the medal with the puzzles finished within a day.
 */
#include "puzzle/worlds/DailyPuzzleManager.h"

#include "puzzle/PuzzleTable.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace puzzle;

namespace {

class Daily : public testing::Test, public PuzzleTable {
protected:
    DailyPuzzleManager& daily() const { return DailyPuzzleManager::instance(); }
    /// The medal, the index of its level and its reward.
    std::string Start() {
        // The load has to come first: world() and level() are dereferenced below and are
        // meaningful here only once it has succeeded.
        if (!daily().LoadLevel())
            return "nothing";
        return fmt::format("{} {} {}", levels().world()->id, levels().level()->index, daily().coinReward());
    }
};

TEST_F(Daily, TheMedalsFollowOneAnotherWithWaitsBetween) {
    EXPECT_TRUE(daily().canPlay());
    EXPECT_EQ(Start(), "bronze 0 5");
    daily().NextPuzzle();
    // The restart falls inside the wait, so the opening time must come from what was saved.
    Restart();
    SetTime("2027-01-04T09:29:00");
    EXPECT_FALSE(daily().canPlay() || daily().isComplete());
    SetTime("2027-01-04T09:31:00");
    EXPECT_TRUE(daily().canPlay());
    EXPECT_EQ(Start(), "silver 0 15");

    daily().NextPuzzle();
    // Silver ended at 09:31, so gold opens two hours later, at 11:31.
    EXPECT_EQ(daily().nextAvailableTime(), DateTime(2027, 1, 4, 11, 31));
    daily().SkipTimer();
    EXPECT_TRUE(daily().canPlay());
    EXPECT_EQ(Start(), "gold 0 25");

    daily().NextPuzzle();
    daily().SkipTimer();
    EXPECT_TRUE(!daily().canPlay() && daily().isComplete());
    EXPECT_EQ(daily().nextAvailableTime(), DateTime(2027, 1, 5));
}

TEST_F(Daily, MidnightDropsAWaitingMedal) {
    SetTime("2027-01-04T23:50:00");
    Start();
    daily().NextPuzzle();
    // Bronze alone completes the day here, because just ten minutes are left before midnight.
    EXPECT_TRUE(daily().isComplete());
    EXPECT_FALSE(daily().CheckReset());

    SetTime("2027-01-05T00:00:00");
    EXPECT_TRUE(daily().CheckReset());
    // The first call has already carried out the reset, so a second one on the same day reports
    // nothing.
    EXPECT_FALSE(daily().CheckReset());
    EXPECT_TRUE(daily().canPlay());
    EXPECT_EQ(Start(), "bronze 1 5");
}

TEST_F(Daily, EachOtherDayOfPlayMovesOnByOneLevel) {
    // The same date keeps its index, a gap of weeks still adds just one, and an earlier date
    // counts as another day too. After index 2 bronze returns to 0.
    const std::pair<const char*, const char*> starts[] = {{"2027-01-04T10:00:00", "bronze 0 5"},
                                                          {"2027-01-04T22:00:00", "bronze 0 5"},
                                                          {"2027-02-20T10:00:00", "bronze 1 5"},
                                                          {"2027-02-19T10:00:00", "bronze 2 5"},
                                                          {"2027-02-20T10:00:00", "bronze 0 5"}};
    for (const auto& [time, expected] : starts) {
        SetTime(time);
        EXPECT_EQ(Start(), expected) << time;
    }
}

TEST_F(Daily, AMedalWithoutLevelsLoadsNothingButItsDayCounts) {
    support::ExpectWarning("There are no levels for");
    for (const char* medal : {"bare", "unknown"}) {
        daily().SetNextWorldID(medal);
        EXPECT_EQ(Start(), "nothing");
    }
    SetTime("2027-01-05T10:00:00");
    daily().SetNextWorldID("");
    // The failed starts used up their day, so bronze begins at index 1 and not at 0.
    EXPECT_EQ(Start(), "bronze 1 5");
}

TEST_F(Daily, AWorldThatIsNoMedalKeepsTheRewardBeforeIt) {
    EXPECT_EQ(Start(), "bronze 0 5");
    daily().SetNextWorldID("platinum");
    // The 5 is left over from the bronze start above, as platinum brings no reward of its own.
    EXPECT_EQ(Start(), "platinum 0 5");
}

TEST_F(Daily, UnlocksOnceAsTheStarsCrossTheThreshold) {
    std::vector<int> unlockedAt;
    const auto subscription =
        DailyPuzzleManager::events().OnUnlocked.Subscribe([&] { unlockedAt.push_back(player().stars()); });
    // The threshold is 2: the first 2 raises the event, while the repeated 2 and the 3 must stay
    // silent.
    for (const int stars : {1, 2, 2, 3}) {
        player().SetStars(stars);
        EXPECT_EQ(daily().isUnlocked(), stars >= 2);
    }
    EXPECT_EQ(unlockedAt, std::vector{2});
}

} // namespace
