/*
 * Checks which reminders are pending while the game is minimised, using the silent scheduler,
 * which shows nothing. Each row of a table gives a starting time, a number of stars, something to
 * do first and the expected list. A fresh game is started for the row, its action is run, and
 * Pause turns what the scheduler holds into short strings that can be compared.
 */
#include "engine/time/Clock.h"
#include "foundation/online/OnlineTimeManager.h"
#include "platform/notifications/SilentNotificationScheduler.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace foundation;
using namespace platform;
using support::TestGame;

namespace {

using Reminders = std::vector<std::string>;

/// The daily puzzle opens at 1 star, the weekly one at 2, and the tournament, which runs from Monday 13:00 until
/// Thursday 23:00, at 3.
Json Tuning(const Json& changes = Json::object()) {
    // The interval is the break between tournaments in hours: one that ends on the 7th at 23:00 is
    // followed 14 hours later by the next, on the 8th at 13:00.
    Json config = ParseJson(R"({
        "notifications.minHour": 9, "notifications.maxHour": 21,
        "notifications.shortFirstSessionDurationThreshold": 5, "notifications.shortFirstSessionDelay": 60,
        "notifications.shortFirstSessionCoinReward": 11, "notifications.comeBackCoinReward": 22,
        "notifications.newWeeklyPuzzleCoinReward": 33,
        "dailyPuzzle.unlockStarThreshold": 1, "weeklyPuzzle.unlockStarThreshold": 2,
        "tournament.unlockStarThreshold": 3, "tournament.startHour": 13, "tournament.duration": 82,
        "tournament.interval": 14, "tournament.defaultCoinReward": 5, "tournament.topFourtyCoinReward": 5})");
    config.update(changes);
    return config;
}

/// A day of January 2027, whose 4th is a Monday.
DateTime On(std::string_view dayAndTime) {
    return DateTime::Parse(fmt::format("2027-01-{}", dayAndTime), "yyyy-MM-dd HH:mm").value();
}

/// Minimises and restores the game, and lists what was pending in between, of the kinds that begin with `family`.
Reminders Pause(TestGame& game, std::string_view family = "") {
    // The cast throws if the game was set up with another scheduler, so a wrong set-up cannot pass
    // as an empty list.
    const auto& scheduler = dynamic_cast<SilentNotificationScheduler&>(Shared<NotificationScheduler>());
    game.Pause();
    Reminders reminders;
    for (const auto& [delay, notification] : scheduler.pending()) {
        const std::string name = notification.userInfo["name"];
        const int reward = notification.userInfo["reward"];
        // This holds for every pending reminder, also for those that the family leaves out of the
        // list.
        EXPECT_FALSE(notification.title.empty() || notification.body.empty()) << name;
        if (name.starts_with(family)) {
            // A reminder is written as its name, day and time, then the reward if there is one,
            // then "daily" if it repeats, as in "come-back-reward 06 10:00 +22 daily".
            reminders.push_back(fmt::format("{} {}{}{}", name, (game.clock().now() + delay).Format("dd HH:mm"),
                                            reward > 0 ? fmt::format(" +{}", reward) : "",
                                            notification.repeat == LocalNotification::Repeat::NONE ? "" : " daily"));
        }
    }
    game.Resume();
    EXPECT_TRUE(scheduler.pending().empty());
    return reminders;
}

// An empty `then` means that the game is minimised straight after its start, and `config`
// overrides single values of Tuning.
struct Case {
    const char* family;
    const char* start;
    int stars;
    std::function<void(TestGame&)> then;
    Reminders expected;
    Json config = Json::object();
};

// Takes minutes, so 80 * 60 stands for 80 hours: from the 4th at 14:00 to the 7th at 22:00, when
// the 21:00 warning is past and only the end at 23:00 is left to announce.
auto After(double minutes) {
    return [=](TestGame& game) {
        game.clock().Advance(minutes * 60);
        game.Step(2);
    };
}

// Sets the next medal and its opening time directly. Gold at 08:00 is announced at 09:00, the
// first permitted hour, but gold at 21:00 is dropped rather than moved to the next day, as is a
// time already past.
auto Medal(const char* next, const char* from) {
    return [=](TestGame& game) {
        game.profile().dailyPuzzle().nextWorldID = next;
        game.profile().dailyPuzzle().nextAvailableTime = On(from);
    };
}

void PausedBefore(TestGame& game) {
    Pause(game);
}

void Restarted(TestGame& game) {
    game.Restart();
}

void SwitchedOff(TestGame& game) {
    game.profile().settings().general.notifications = false;
}

// Asks for the online time anew. In the row that uses this, pausing right afterwards plans no
// tournament reminder.
void Offline(TestGame&) {
    OnlineTimeManager::instance().Retry();
}

// The tournament follows the online time, so its start at 13:00 is reached when this fast clock
// shows 14:00.
void DeviceClockAnHourFast(TestGame& game) {
    game.clock().SetUtc(game.clock().utcNow().AddHours(1));
}

TEST(Reminders, EachKindIsPlannedWhenItIsDue) {
    // The two come one and two days after leaving, at the same time of day. Left at 22:00, which
    // is too late in the day, they move to 09:00 on the mornings after, the 6th and the 7th.
    const Reminders comeBack{"come-back 05 10:00", "come-back-reward 06 10:00 +22 daily"};
    // A first session below 5 minutes brings a reminder 60 minutes after it: 10:00 plus 4 minutes
    // of play gives 11:04. From 07:30 it would be 08:30, too early, so it waits until 09:00. From
    // 19:59 it is 20:59 and stays, but from 20:00 it is 21:00, which already counts as too late
    // and becomes 09:00 the next day. Six minutes of play, an earlier pause or a restart lead to
    // the come-back pair instead.
    const Case cases[] = {
        {"", "04 10:00", 0, After(4), {"short-first-session 04 11:04 +11"}},
        {"", "04 07:30", 0, {}, {"short-first-session 04 09:00 +11"}},
        {"", "04 19:59", 0, {}, {"short-first-session 04 20:59 +11"}},
        {"", "04 20:00", 0, {}, {"short-first-session 05 09:00 +11"}},
        {"", "04 09:54", 0, After(6), comeBack},
        {"", "04 10:00", 0, PausedBefore, comeBack},
        {"", "04 10:00", 0, Restarted, comeBack},
        {"", "04 22:00", 0, Restarted, {"come-back 06 09:00", "come-back-reward 07 09:00 +22 daily"}},
        {"", "04 10:00", 3, SwitchedOff, {}},

        {"daily", "04 10:00", 1, Medal("silver", "04 10:30"), {"daily-puzzle-silver 04 10:30"}},
        {"daily", "04 06:00", 1, Medal("gold", "04 08:00"), {"daily-puzzle-gold 04 09:00"}},
        {"daily", "04 20:00", 1, Medal("gold", "04 21:00"), {}},
        {"daily", "04 06:00", 1, Medal("silver", "04 05:00"), {}},
        {"daily", "04 10:00", 1, Medal("bronze", "04 10:30"), {}},
        {"daily", "04 10:00", 0, Medal("silver", "04 10:30"), {}},

        {"weekly", "04 10:00", 2, {}, {"weekly-puzzle-piece 05 09:00", "weekly-puzzle-new-picture 11 09:00 +33"}},
        {"weekly", "10 23:00", 2, {}, {"weekly-puzzle-new-picture 11 09:00 +33"}},
        {"weekly", "04 10:00", 1, {}, {}},
        {"weekly", "04 10:00", 2, [](TestGame& game) { game.SetTime("2040-06-05T10:00:00"); }, {}},

        {"tournament", "04 10:00", 3, {}, {"tournament-started 04 13:00"}},
        {"tournament", "04 10:00", 3, DeviceClockAnHourFast, {"tournament-started 04 14:00"}},
        {"tournament", "04 14:00", 3, {}, {"tournament-about-to-end 07 21:00", "tournament-ended 07 23:00"}},
        {"tournament", "04 14:00", 3, After(80 * 60), {"tournament-ended 07 23:00"}},
        {"tournament", "04 14:00", 3, After(82 * 60), {"tournament-started 08 13:00"}},
        {"tournament-ended", "04 14:00", 3, {}, {}, {{"tournament.defaultCoinReward", 0}}},
        {"tournament", "04 14:00", 3, Offline, {}},
        {"tournament", "04 14:00", 2, {}, {}},
    };
    for (int row = 0; const Case& each : cases) {
        // The game is built anew for every row, so neither the profile nor the clock carries over
        // from the row before.
        TestGame game({.profile = [&](Profile& profile) { profile.player().SetStars(each.stars); },
                       .config = Tuning(each.config),
                       .time = On(each.start).Format()});
        if (each.then)
            each.then(game);
        EXPECT_EQ(Pause(game, each.family), each.expected) << "row " << row;
        ++row;
    }
}

} // namespace
