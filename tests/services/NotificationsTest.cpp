/*
 * Drives the notification services through a whole game and inspects the platform's end of them.
 * Reminders go in through the manager and are read back from the scheduler's pending list; opened
 * ones are raised on the scheduler and come out as rewards, analytics events and coins. Both
 * directions meet in the one shared scheduler.
 */
#include "platform/notifications/SilentNotificationScheduler.h"
#include "services/ServicesGame.h"
#include "services/notifications/NotificationManager.h"
#include "services/rewards/WaitingRewards.h"

namespace services::test {
namespace {

using namespace engine;
using namespace platform;
using Type = NotificationManager::Type;

// Throws std::bad_cast if the game runs with another kind of scheduler, so a wrong setup fails at
// once.
SilentNotificationScheduler& scheduler() {
    return dynamic_cast<SilentNotificationScheduler&>(Shared<NotificationScheduler>());
}

TEST(Notifications, EveryKindHasItsTextsAndPastDatesAreDropped) {
    ServicesGame game;
    auto& manager = NotificationManager::instance();
    const DateTime now = runtime().clock().now();
    manager.ScheduleNotification(now.AddSeconds(-1), Type::COME_BACK);
    // Kind 0 falls due exactly now and is still kept; only the date a second earlier is dropped.
    // Kind 4 comes in 4 hours with a reward of 4 * 10 = 40.
    for (int type = 0; type <= static_cast<int>(Type::TOURNAMENT_ENDED); ++type)
        manager.ScheduleNotification(now.AddHours(type), static_cast<Type>(type), type * 10);

    ASSERT_EQ(scheduler().pending().size(), 10u);
    for (const auto& pending : scheduler().pending())
        EXPECT_FALSE(pending.notification.title.empty() || pending.notification.body.empty());
    EXPECT_EQ(scheduler().pending()[4].delay, TimeSpan::FromHours(4));
    EXPECT_EQ(WriteJson(scheduler().pending()[4].notification.userInfo),
              R"({"name":"weekly-puzzle-new-picture","reward":40})");
}

TEST(Notifications, RemindersArePendingOnlyWhileAwayAndIfAllowed) {
    ServicesGame game;
    const auto planner = NotificationManager::events().OnRemindersWanted.Subscribe([] {
        NotificationManager::instance().ScheduleNotification(runtime().clock().now().AddDays(1), Type::COME_BACK);
    });
    for (const bool allowed : {true, false}) {
        game.profile().settings().general.notifications = allowed;
        game.Pause();
        EXPECT_EQ(!scheduler().pending().empty(), allowed);
        game.Resume();
        EXPECT_TRUE(scheduler().pending().empty());
    }
}

TEST(Notifications, OpenedOnesArePaidInTurnAndUnreadableOnesDropped) {
    ServicesGame game;
    for (const char* userInfo : {"null", R"({"name": 3, "reward": 5})", R"({"name": "a", "reward": "lots"})",
                                 R"({"name": "b", "reward": 0})", R"({"name": "c", "reward": 50})"})
        scheduler().OnOpened.Raise({"", "", ParseJson(userInfo)});

    // Each call takes one opened notification: the first three are unreadable, b is reported but
    // worth nothing, c pays, and the sixth call finds none left. The events still show a balance
    // of 300 because it is taken before the 50 coins are added.
    for (const bool paid : {false, false, false, false, true, false})
        EXPECT_EQ(PayNotificationReward(), paid);
    EXPECT_EQ(game.state().popup, "coinsAwarded");
    EXPECT_EQ(game.Events("localNotificationOpened"),
              R"([{"notificationName": "b", "userStarBalance": 0, "userCoinBalance": 300},
                  {"notificationName": "c", "userStarBalance": 0, "userCoinBalance": 300}])"_events);
    EXPECT_EQ(game.Events("transaction"), R"([{"transactionName": "notificationReward", "transactionType": "REWARD",
        "userStarBalance": 0, "userCoinBalance": 300, "received": "50 currency coins"}])"_events);
    game.Restart();
    EXPECT_EQ(game.coins(), 350);
}

} // namespace
} // namespace services::test
