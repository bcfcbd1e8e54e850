/*
 * Feeds ProfileProgress saved worlds written as short strings and compares the result with strings
 * of the same shape. LoadWorlds builds the JSON that Load reads, and OpenWorlds turns the loaded
 * worlds back into text. The first test sends older formats through this loop, then through Save
 * and a second Load; the second asks for the status of single levels.
 */
#include "FoundationFixture.h"
#include "foundation/profile/ProfileProgress.h"

using namespace engine;
using namespace foundation;
using Status = ProfileProgress::Status;

namespace {

using Progress = FoundationFixture;

/// Each world is written "mode id status level".
ProfileProgress LoadWorlds(const Json& version, const std::vector<std::string>& worlds) {
    Json data{{"version", version}};
    for (const std::string& world : worlds) {
        std::string mode, id, status;
        int level = 0;
        std::istringstream(world) >> mode >> id >> status >> level;
        data[mode][id] = {{"status", status}, {"level", level}};
    }
    ProfileProgress progress;
    progress.Load(data);
    return progress;
}

std::vector<std::string> OpenWorlds(const ProfileProgress& progress) {
    std::vector<std::string> open;
    for (const GameMode mode : GAME_MODES) {
        for (const auto& [id, world] : progress[mode].worlds()) {
            // Worlds equal to a default World are left out, because conversion also adds untouched
            // ones. A dropped world and a default one therefore look alike here.
            if (world != ProfileProgress::World())
                open.push_back(fmt::format("{} {} {} {}", ModeName(mode), id,
                                           ProfileProgress::EncodeStatus(world.status), world.level));
        }
    }
    return open;
}

TEST_F(Progress, EveryOldFormatIsConverted) {
    const std::string FRESH = "basic gettingStarted unlocked 0";
    const std::string STARTED = "basic gettingStarted completed 5";
    const struct {
        // The version decides what an id means: premium-world-011 becomes fruit without a version
        // and trekking in version 1. In version 3, pets is cut after 25 levels, so level 30 gives
        // pets1 completed 25 and pets2 unlocked 30 - 25 = 5, while 24 stays in pets1. Versions 5,
        // 9 and -1 are taken as they are. The lists are compared in order.
        Json version;
        std::vector<std::string> stored;
        std::vector<std::string> loaded;
    } cases[] = {
        {nullptr, {"premium premium-world-011 unlocked 4"}, {FRESH, "premium fruit unlocked 4"}},
        {0,
         {"premium premium-world-009 completed 50", "premium premium-world-015 unlocked 1", "weekly w unlocked 2"},
         {FRESH, "premium outerSpace completed 50", "weekly w unlocked 2"}},
        {1,
         {"basic basic-world-009 unlocked 7", "basic basic-world-015 unlocked 8", "basic basic-world-019 unlocked 9",
          "premium premium-world-011 unlocked 4"},
         {"basic food1 unlocked 7", "basic popArt1 unlocked 8", FRESH, "premium trekking unlocked 4"}},
        {2,
         {"basic basic-world-016 completed 50", "daily daily-world-002 unlocked 6"},
         {"basic adorableDogs1 completed 25", "basic adorableDogs2 completed 25", FRESH, "daily silver unlocked 6"}},
        {3, {"basic pets unlocked 30"}, {"basic pets1 completed 25", "basic pets2 unlocked 5", STARTED}},
        {3, {"basic pets unlocked 25"}, {"basic pets1 completed 25", "basic pets2 unlocked 0", STARTED}},
        {3, {"basic pets unlocked 24", "basic candy locked 9"}, {"basic pets1 unlocked 24", STARTED}},
        {3, {"basic pets unlocked 3"}, {"basic pets1 unlocked 3", "basic gettingStarted unlocked 3"}},
        {4,
         {"daily easy completed 9", "daily hard unlocked 2"},
         {FRESH, "daily bronze completed 9", "daily gold unlocked 2"}},
        {5, {"basic pets unlocked 30", "basic b Unlocked 0"}, {"basic pets unlocked 30"}},
        {9, {"daily easy unlocked 1"}, {"daily easy unlocked 1"}},
        {-1, {"daily easy unlocked 1"}, {"daily easy unlocked 1"}},
    };
    for (const auto& [version, stored, loaded] : cases) {
        ProfileProgress progress = LoadWorlds(version, stored);
        EXPECT_EQ(OpenWorlds(progress), loaded) << "format " << version;
        progress.Load(progress.Save({}));
        EXPECT_EQ(OpenWorlds(progress), loaded) << "format " << version << " was converted twice";
    }
    // Nothing is stored, yet the conversion fills in 43 basic and 16 premium worlds. OpenWorlds
    // would hide them, so they are counted directly.
    const ProfileProgress converted = LoadWorlds(0, {});
    EXPECT_EQ(converted[GameMode::BASIC].worlds().size(), 43);
    EXPECT_EQ(converted[GameMode::PREMIUM].worlds().size(), 16);
}

TEST_F(Progress, ALevelsStatusFollowsFromItsWorld) {
    // The world's level is the one to play next: with 3, level 2 is completed, 3 unlocked and 4
    // locked. A locked world locks level 2 despite its stored 3, and a world the mode doesn't have
    // counts as locked too.
    const ProfileProgress progress = LoadWorlds(5, {"basic open unlocked 3", "basic shut locked 3"});
    EXPECT_EQ(progress.GetLevelStatus(GameMode::BASIC, "open", 2), Status::COMPLETED);
    EXPECT_EQ(progress.GetLevelStatus(GameMode::BASIC, "open", 3), Status::UNLOCKED);
    EXPECT_EQ(progress.GetLevelStatus(GameMode::BASIC, "open", 4), Status::LOCKED);
    EXPECT_EQ(progress.GetLevelStatus(GameMode::BASIC, "shut", 2), Status::LOCKED);
    EXPECT_EQ(progress.GetLevelStatus(GameMode::PREMIUM, "open", 0), Status::LOCKED);
}

} // namespace
