/*
 * Drives start-up frame by frame in games told not to load by themselves, and reads the loader,
 * its bar and the saved profile between steps. The remaining test starts twice on one profile to
 * tell saved values from configured ones.
 */
#include "app/Loader.h"

#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "support/TestGame.h"
#include "ui/widgets/SlicedProgressBar.h"

#include <gtest/gtest.h>

using namespace app;
using namespace engine;
using support::TestGame;

TEST(Loader, TakesAStepAFrameAtMostWhileTheBarOnlyAdvances) {
    // A stall of 5 moves the clock five seconds before each step, yet the state may still rise by
    // no more than one.
    for (const double stall : {0.0, 5.0}) {
        TestGame game({.load = false});
        const Ref<Loader> loader = game.runtime().scene().FindFirst<Loader>();
        const Ref<ui::SlicedProgressBar> bar = game.Get("ProgressFill").Require<ui::SlicedProgressBar>();
        int state = 0;
        float fill = 0;
        // The reference turns false once the loader is gone, so state and fill keep the last
        // values seen. The frame limit ends a loader that never finishes.
        for (int frame = 0; loader && frame < 1000; ++frame) {
            EXPECT_EQ(game.runtime().targetFrameRate(), 30);
            EXPECT_LE(static_cast<int>(loader->state()), state + 1);
            EXPECT_GE(bar->fillAmount(), fill);
            state = static_cast<int>(loader->state());
            fill = bar->fillAmount();
            game.clock().Advance(stall);
            game.Step();
        }
        EXPECT_FALSE(loader);
        EXPECT_FLOAT_EQ(fill, 1);
        EXPECT_EQ(game.runtime().targetFrameRate(), 60);
    }
}

TEST(Loader, ANewProfileTakesItsDefaultsFromTheConfigurationAndCountsEachStart) {
    TestGame game({.config = {{"profile.initialCoins", 77}}});
    EXPECT_EQ(game.state().coins, 77);
    EXPECT_EQ(game.profile().meta().sessions, 1);
    // With the override gone, 77 coins can come only from the saved profile.
    game.options().game.configOverrides.clear();
    game.Restart();
    EXPECT_EQ(game.state().coins, 77);
    EXPECT_EQ(game.profile().meta().sessions, 2);
}

TEST(Loader, IsNotHeldUpByTheDateBeingSetBack) {
    TestGame game({.load = false});
    game.Wait(0.2);
    game.SetTime("2020-01-01T00:00:00");
    EXPECT_NO_THROW(game.WaitUntilLoaded());
}

TEST(Loader, EscapeQuits) {
    TestGame game({.load = false});
    game.Wait(0.7);
    EXPECT_FALSE(game.runtime().quitRequested());
    game.Key("Escape");
    EXPECT_TRUE(game.runtime().quitRequested());
}
