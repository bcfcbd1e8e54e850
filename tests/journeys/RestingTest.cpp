#include "engine/scene/Scene.h"
#include "support/RestingScreens.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace support;

/// Left alone, a screen may go on moving, but only as ambient loops do, which the window draws less often: after a
/// second, no frame changes anything else.
TEST(RestingScreens, FallQuietWithinASecond) {
    for (const RestingScreen& screen : RestingScreens("2027-01-05T20:00:00")) {
        SCOPED_TRACE(screen.name);
        const TemporaryFolder checkout;
        GameSetup setup = screen.setup;
        if (screen.editor)
            setup.editorFolder = checkout / "content/levels";
        TestGame game(setup);
        Way way(game);
        try {
            screen.reach(way);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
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
        if (const char* folder = std::getenv("LUMBRIX_RESTING_PICTURES"))
            game.Shot(std::filesystem::path(folder) / (screen.name + ".png"));
    }
}

} // namespace
