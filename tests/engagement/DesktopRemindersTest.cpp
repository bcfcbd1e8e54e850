/*
 * Runs the game with its desktop notification scheduler against a real notification daemon on a
 * private bus and display, then against a bus address that leads nowhere. The first test builds
 * the Desktop before the game, because its constructor points this process at the private bus
 * through an environment variable. Game time moves only by way of the test clock, while the daemon
 * and the clicks on it run in real time and are therefore polled.
 */
#include "engine/time/Clock.h"
#include "platform/notifications/DesktopNotificationScheduler.h"
#include "services/notifications/NotificationManager.h"
#include "support/LogWatch.h"
#include "support/TestGame.h"
#include "support/outside/Eventually.h"
#include "support/outside/VirtualDisplay.h"

#include <gmock/gmock.h>

#include <csignal>

using namespace engine;
using namespace platform;
using support::Eventually;
using support::Process;
using support::TestGame;

namespace {

constexpr int REWARD = 70;
constexpr double DAY = 24 * 3600;

/// A notification daemon on a session bus and a display of its own, to which this process speaks from now on.
class Desktop {
public:
    Desktop() {
        // The shell prints its process number and the bus address on one line, so a newline means
        // that both can be read whole.
        if (!Eventually([&] { return m_session.output().find('\n') != std::string::npos; }))
            throw std::runtime_error("no session bus: " + m_session.errors());
        std::string bus;
        std::istringstream(m_session.output()) >> m_daemon >> bus;
        setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
        // Asking the daemon itself too early would have the bus start a second one.
        Process({"gdbus", "wait", "--session", "--timeout", "60", "org.freedesktop.Notifications"}).Wait();
    }

    ~Desktop() {
        // The shell replaced itself with the daemon through exec, so the number it printed is now
        // the daemon's. Ending the daemon lets dbus-run-session finish, without which the wait
        // below would hang.
        kill(m_daemon, SIGTERM);
        m_session.Wait();
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    bool Shows(int count) const {
        return Eventually([&] {
            Process query({"dunstctl", "count", "displayed"});
            return query.Wait() == 0 && std::stoi(query.output()) == count;
        });
    }

    std::string log() const { return m_session.output(); }

    // The point lies 40 by 20 pixels inside the window, and the mouse_left_click setting makes a
    // click there run the notification's action before closing it.
    void Click() const { m_display.Do("mousemove --window " + m_display.FindWindow("Dunst") + " 40 20 click 1"); }

private:
    support::VirtualDisplay m_display;
    Process m_session{{"dbus-run-session", "--", "sh", "-c",
                       "echo $$ $DBUS_SESSION_BUS_ADDRESS; exec stdbuf -oL dunst -print -config -"},
                      "[global]\nmouse_left_click = do_action, close_current\n"};
    int m_daemon = 0;
};

support::GameSetup ReturningPlayer() {
    return {
        .profile = [](auto& profile) { profile.meta().sessions = 5; },
        .config = {{"notifications.comeBackCoinReward", REWARD}},
        .prepare = [](Runtime&) { Provide<NotificationScheduler>(std::make_shared<DesktopNotificationScheduler>()); }};
}

void Pass(TestGame& game, double seconds) {
    game.clock().Advance(seconds);
    game.Step();
}

TEST(DesktopReminders, OneAppearsWhileMinimisedAndAClickOnItPaysOnce) {
    const Desktop desktop;
    TestGame game(ReturningPlayer());
    game.WaitForScreen("game");
    const int coins = game.state().coins;
    // Plays the part of the window: a click asks for it to be restored, and the game resumes only
    // because of this answer.
    const auto window = runtime().OnRestoreRequested.Subscribe([&] { game.Resume(); });

    game.Pause();
    // One minute short of a day nothing is due yet, and the next 60 seconds complete the 24 hours.
    Pass(game, DAY - 60);
    EXPECT_TRUE(desktop.Shows(0));
    Pass(game, 60);
    EXPECT_TRUE(desktop.Shows(1));
    EXPECT_THAT(desktop.log(), testing::HasSubstr("Time for a puzzle?"));
    Process({"dunstctl", "close"}).Wait();

    // The gift comes every day from now on, but only ever one is on show.
    for (const int days : {1, 1, 3}) {
        Pass(game, days * DAY);
        EXPECT_TRUE(desktop.Shows(1));
    }
    EXPECT_TRUE(runtime().paused()) << "dismissing is not opening";

    desktop.Click();
    // The click comes back through the daemon and the bus, so frames have to go on until it
    // arrives.
    ASSERT_TRUE(Eventually([&] {
        game.Step();
        return !runtime().paused();
    }));
    game.WaitForPopup("coinsAwarded");
    game.Key("Escape");
    // The game is open during these two days, so no reminder may appear.
    Pass(game, 2 * DAY);
    game.Wait(5);
    EXPECT_TRUE(desktop.Shows(0));
    // Reading the coins after a restart shows that the 70 were saved, and paid once although the
    // gift came up several times.
    game.Restart();
    EXPECT_EQ(game.state().coins, coins + REWARD);

    game.Pause();
    Pass(game, 2 * DAY);
    game.Quit();
    EXPECT_THAT(desktop.log(), testing::HasSubstr("A gift for you"));
    EXPECT_TRUE(desktop.Shows(0)) << "nothing is left that a click could not open";
}

TEST(DesktopReminders, WithoutADaemonTheGameGoesOnQuietly) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    TestGame game(ReturningPlayer());
    testing::internal::CaptureStderr();
    game.Pause();
    Pass(game, 3 * DAY);
    game.Resume();
    game.Step();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(support::LoggedText(), testing::HasSubstr("could not be shown"));
    EXPECT_TRUE(services::NotificationManager::instance().notifications().empty());
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

} // namespace
