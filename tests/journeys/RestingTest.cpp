#include "engine/scene/Scene.h"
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

} // namespace
