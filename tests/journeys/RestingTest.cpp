#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "meta/sale/WorldPackSaleElement.h"
#include "support/LogWatch.h"
#include "support/RestingScreens.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace engine;
using namespace support;

/// The screens of an evening, and those that only a morning shows.
std::vector<RestingScreen> EveryScreen() {
    std::vector<RestingScreen> screens = RestingScreens("2027-01-05T20:00:00");
    for (RestingScreen& screen : RestingScreens("2027-01-06T09:00:00")) {
        if (std::ranges::none_of(screens, [&](const RestingScreen& seen) { return seen.name == screen.name; }))
            screens.push_back(std::move(screen));
    }
    return screens;
}

/// Left alone, a screen may go on moving, but only as ambient loops do, which the window draws less often: after a
/// second, no frame changes anything else.
TEST(RestingScreens, FallQuietWithinASecond) {
    for (const RestingScreen& screen : EveryScreen()) {
        SCOPED_TRACE(screen.name);
        const TemporaryFolder checkout;
        if (screen.damagedProfile)
            AllowWarning("Could not load profile");
        const char* pictures = std::getenv("LUMBRIX_RESTING_PICTURES");
        TestGame game(screen.SetupIn(checkout.path()));
        Way way(game);
        try {
            screen.reach(way);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            if (pictures)
                game.Shot(std::filesystem::path(pictures) / (screen.name + "-unreached.png"));
            continue;
        }
        game.Wait(1);
        Scene& scene = game.runtime().scene();
        scene.TakeLivelyChange();
        int livelyFrames = 0;
        for (int frame = 0; frame < 120; ++frame) {
            game.Step();
            livelyFrames += scene.TakeLivelyChange() ? 1 : 0;
        }
        EXPECT_EQ(livelyFrames, 0);
        if (pictures)
            game.Shot(std::filesystem::path(pictures) / (screen.name + ".png"));
    }
}

/// Beneath a popup whose dimmer covers the map, the map's loops stand still, but what counts down on it goes on
/// keeping time: the tournament's time left beneath the tournament's popup, and a sale's beneath a lesson or settings,
/// each shown to the second.
TEST(RestingScreens, CountdownsKeepTimeBeneathAPopup) {
    const struct {
        const char* screen;
        std::function<SceneObject&(TestGame&)> countdown;
    } cases[] = {
        {"tournamentPopup",
         [](TestGame& game) -> SceneObject& { return game.Get("ButtonTournament/Face/StatusText"); }},
        {"mapSale",
         [](TestGame& game) -> SceneObject& {
             return game.runtime().scene().FindFirst<meta::WorldPackSaleElement>()->object().Get("TimerText");
         }},
    };
    const auto screens = RestingScreens("2027-01-05T20:00:00");
    for (const auto& [name, countdown] : cases) {
        SCOPED_TRACE(name);
        const RestingScreen& screen = *std::ranges::find(screens, std::string(name), &RestingScreen::name);
        TestGame game(screen.setup);
        Way way(game);
        screen.reach(way);
        game.Wait(1);
        const auto& label = countdown(game).Require<Text>();
        // A popup's or a lesson's dimmer may cover the map already.
        if (!label.object().canvasParts().covered) {
            game.Tap("ButtonSettings");
            game.WaitForPopup("settings");
            game.Wait(1);
        }
        ASSERT_TRUE(label.object().canvasParts().covered);
        const std::string before = label.text();
        game.Wait(3);
        EXPECT_NE(label.text(), before);
    }
}

} // namespace
