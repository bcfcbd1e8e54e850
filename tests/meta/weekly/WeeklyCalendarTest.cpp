/*
 * Checks the calendar behind the weekly puzzle: which picture and day belong to a moment, when the
 * feature unlocks, and when a level is free. The manager reads the game's clock and profile at
 * each question, so a case changes those and asks again. The button on the map is checked last, as
 * it combines all three and must also notice a new day without being told.
 */
#include "meta/weekly/WeeklyPuzzleButton.h"
#include "meta/weekly/WeeklyPuzzleManager.h"
#include "support/WeeklyGame.h"

#include <gmock/gmock.h>

namespace meta {
namespace {

using namespace engine;
using support::WeeklyGame;

TEST(WeeklyCalendar, FindsEachDaysPictureAcrossTheYearsEnd) {
    const struct {
        const char* time;
        const char* world;
        int day;
    } cases[] = {{"2026-12-27T23:59:59", "2026-W52", 6}, {"2026-12-28T00:00:00", "2026-W53", 0},
                 {"2027-01-01T12:00:00", "2026-W53", 4}, {"2027-01-03T23:59:59", "2026-W53", 6},
                 {"2027-01-04T00:00:00", "2027-W01", 0}, {"2025-12-29T09:00:00", "", 0},
                 {"2040-06-05T09:00:00", "", 1}};
    WeeklyGame game("2026-12-27T09:00:00");
    const auto& calendar = WeeklyPuzzleManager::instance();
    for (const auto& [time, world, day] : cases) {
        game.SetTime(time);
        EXPECT_EQ(calendar.GetCurrentPuzzle() ? calendar.GetCurrentPuzzle()->id : "", world) << time;
        EXPECT_EQ(calendar.GetCurrentDayInWeekIndex(), day) << time;
    }
    // Week numbers outside the year are counted on from week 1: week 0 of 2026 starts seven days
    // before 29 December 2025.
    EXPECT_EQ(WeeklyPuzzleManager::GetWeekStartDate(2026, 0), DateTime(2025, 12, 22));
    EXPECT_EQ(WeeklyPuzzleManager::GetWeekStartDate(2027, 53), DateTime(2028, 1, 3));
    // The end is exclusive, the midnight at which the next week starts.
    EXPECT_EQ(WeeklyPuzzleManager::GetWeekEndDate(2026, 53), DateTime(2027, 1, 4));
}

TEST(WeeklyCalendar, AnnouncesOnlyTheUpwardCrossingOfTheThreshold) {
    WeeklyGame game("2027-01-04T09:00:00");
    std::vector<int> announcedAt;
    const auto listening = WeeklyPuzzleManager::events().OnUnlocked.Subscribe(
        [&] { announcedAt.push_back(game.profile().player().stars()); });
    // The threshold is 3. Staying at 3 or going on to 4 is silent, while falling to 0 arms the
    // announcement again, so 9 raises it a second time. The listener reads the new star count, so
    // the profile is updated before the event.
    for (const int stars : {1, 2, 3, 3, 4, 0, 9})
        game.profile().player().SetStars(stars);
    EXPECT_THAT(announcedAt, testing::ElementsAre(3, 9));
}

TEST(WeeklyCalendar, OneLevelADayIsFreeAndAPurchaseHoldsForItsDay) {
    const DateTime never, yesterday(2027, 1, 4, 23, 59), today(2027, 1, 5), tomorrow(2027, 1, 6);
    const struct {
        DateTime completed;
        DateTime purchased;
        bool free;
    } cases[] = {{never, never, true}, {yesterday, never, true},  {today, never, false},
                 {today, today, true}, {today, yesterday, false}, {tomorrow, never, false}};
    WeeklyGame game("2027-01-05T00:00:00");
    for (const auto& [completed, purchased, free] : cases) {
        game.profile().weeklyPuzzle().lastLevelCompleted = completed;
        game.profile().weeklyPuzzle().levelUnlockPurchased = purchased;
        EXPECT_EQ(WeeklyPuzzleManager::instance().CanPlayForFree(), free) << completed << ", " << purchased;
    }
}

TEST(WeeklyButton, FollowsTheWeekAndNoticesMidnightByItself) {
    using enum WeeklyPuzzleButton::State;
    WeeklyGame game("2027-01-06T23:59:00", {{"2026-W53", 7}, {"2027-W01", 3}});
    auto& button = game.Get("ButtonWeeklyPuzzle").Require<WeeklyPuzzleButton>();
    EXPECT_EQ(button.state(), DAY_COMPLETE);
    // The cells follow the days of the week so far, not the levels done: three on Wednesday, four
    // on Thursday, with three levels done throughout.
    EXPECT_TRUE(game.Find("ProgressCell2"));
    EXPECT_FALSE(game.Find("ProgressCell3"));

    game.SetTime("2027-01-07T00:00:00");
    // No Refresh() here: the button has to find the new day by its own regular check, within about
    // five seconds.
    game.Wait(5.1);
    EXPECT_EQ(button.state(), READY);
    EXPECT_TRUE(game.Find("ProgressCell3"));
    EXPECT_FALSE(game.Find("ProgressCell4"));

    // Back to the Sunday of the week before, whose seven levels are all done.
    game.SetTime("2027-01-03T12:00:00");
    button.Refresh();
    EXPECT_EQ(game.TextOf("ButtonWeeklyPuzzle/StatusText"), "Complete!");

    game.profile().player().SetStars(2);
    button.Refresh();
    EXPECT_EQ(game.TextOf("ButtonWeeklyPuzzle/StatusText"), R"(Opens at <sprite name="StarSmall">3)");
    EXPECT_FALSE(button.object().Require<Button>().interactable());
}

} // namespace
} // namespace meta
