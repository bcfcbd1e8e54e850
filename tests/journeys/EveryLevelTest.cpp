/*
 * Wins levels in each game mode by dragging the pieces, with the worlds dealt out over test
 * parameters so that they can run apart. One game serves all the worlds of its share: each level
 * is unlocked in the profile, opened, won, and must bring exactly one more star.
 */
#include "Scale.h"
#include "puzzle/worlds/LevelManager.h"
#include "support/Playing.h"

#include <gtest/gtest.h>

using namespace foundation;
using namespace puzzle;
using namespace support;

namespace journeys {
namespace {

constexpr int SHARDS = 8;

void PlayToItsWin(TestGame& game, GameMode mode, const WorldProperties& world, int index) {
    SCOPED_TRACE(fmt::format("level {} of {}", index + 1, world.id));
    game.profile().progress()[mode].GetOrAdd(world.id) = {ProfileProgress::Status::UNLOCKED, index};
    const int stars = game.state().stars;
    ASSERT_NO_THROW(OpenLevel(game, mode, world.id, index));
    ASSERT_EQ(game.state().world, world.id);
    ASSERT_EQ(game.state().level, index);
    ASSERT_NO_THROW(WinLevel(game));
    ASSERT_EQ(game.state().stars, stars + 1);
}

TEST(Bot, PlacesAPieceThatJumpsRightToItsPlaceWhenPickedUp) {
    TestGame game;
    PlayToItsWin(game, GameMode::BASIC, *LevelManager::instance().GetWorld(GameMode::BASIC, "adorableDogs2"), 11);
}

using EveryWorld = testing::TestWithParam<int>;

TEST_P(EveryWorld, IsWonByDraggingThePieces) {
    const bool everyLevel = ScaleSetting("LUMBRIX_EVERY_LEVEL", 0);
    TestGame game({.profile = [](Profile& profile) { profile.player().adsRemoved = true; }});
    int place = 0;
    int worlds = 0;
    int levels = 0;
    for (const GameMode mode : GAME_MODES) {
        for (const WorldProperties& world : LevelManager::instance().GetWorlds(mode)) {
            // The count runs on across the modes and past skipped worlds, so parameter 3 gets the
            // worlds 3, 11, 19 and so on.
            if (place++ % SHARDS != GetParam())
                continue;
            ++worlds;
            // A world of 20 levels gets a stride of 19, which plays only the indices 0 and 19. A
            // single level would give 0 and an endless loop but for the lower bound of 1.
            const int stride = everyLevel ? 1 : std::max(world.levelCount - 1, 1);
            // A failed ASSERT only leaves the helper, so the macro around the call is what ends
            // the test.
            for (int index = 0; index < world.levelCount; index += stride, ++levels)
                ASSERT_NO_FATAL_FAILURE(PlayToItsWin(game, mode, world, index));
        }
    }
    EXPECT_GT(levels, 0);
    fmt::print("Won {} levels in {} worlds\n", levels, worlds);
}

INSTANTIATE_TEST_SUITE_P(Bot, EveryWorld, testing::Range(0, SHARDS));

} // namespace
} // namespace journeys
