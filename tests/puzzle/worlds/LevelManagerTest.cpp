/*
 * Checks how levels are loaded and won, and what a win does to progress, stars, other worlds and
 * downloaded bundles. The fixture writes the manager's events and the load callbacks into one
 * list, m_heard, so a test can compare both what happened and in which order. Win loads a level
 * and completes it at once, and Heard hands over the list and empties it. Several tests restart
 * the game in the middle to see what was saved.
 */
#include "engine/time/Clock.h"
#include "foundation/online/AssetBundleManager.h"
#include "puzzle/PuzzleTable.h"
#include "services/store/WorldSeller.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace foundation;
using namespace puzzle;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Mode = LevelManager::Mode;
using Status = ProfileProgress::Status;
using Progress = ProfileProgress::World;

class Worlds : public testing::Test, public PuzzleTable {
protected:
    Worlds() {
        const auto noteAs = [this](std::string what) {
            // The label is captured by copy because the listener outlives this call. The trailing
            // pack lets one lambda serve events with different arguments after the world's id.
            return [this, what](Mode, const std::string& id, auto...) { m_heard.push_back(what + " " + id); };
        };
        m_subscriptions.push_back(LevelManager::events().OnWorldUnlocked.Subscribe(noteAs("unlocked")));
        m_subscriptions.push_back(LevelManager::events().OnWorldCompleted.Subscribe(noteAs("completed")));
        m_subscriptions.push_back(LevelManager::events().OnLevelUnlocked.Subscribe(noteAs("next in")));
    }

    const LevelProperties* Load(std::string_view worldID, int index, Mode mode = Mode::BASIC) {
        return levels().LoadLevel(
            mode, worldID, index, [this] { m_heard.push_back("success"); }, [this] { m_heard.push_back("error"); });
    }
    // Loads without callbacks, so a win adds neither "success" nor "error" to m_heard. The result
    // is that of UnlockNextLevel, which can be false even for a win that pays, as with daily
    // worlds.
    bool Win(Mode mode, std::string_view worldID, int index) {
        levels().LoadLevel(mode, worldID, index);
        return levels().UnlockNextLevel();
    }
    // Emptying the list on reading means that the next check sees only what came after this one.
    std::vector<std::string> Heard() { return std::exchange(m_heard, {}); }
    std::vector<std::string> Answer() {
        // A download answers some time after LoadLevel has returned, so time must run until a
        // callback or an event is noted.
        WaitUntil([this] { return !m_heard.empty(); });
        return Heard();
    }

    std::vector<std::string> m_heard;
    // Declared after m_heard and therefore destroyed before it, since the listeners write to that
    // list.
    std::vector<Subscription> m_subscriptions;
};

TEST_F(Worlds, RefusesWhatTheCatalogsDoNotHoldAndChangesNothing) {
    EXPECT_FALSE(levels().LoadLevel(0) || levels().LoadNextLevel() || levels().UnlockNextLevel());
    ASSERT_TRUE(Load("first", 1));
    EXPECT_THAT(Heard(), ElementsAre("success"));

    // Index 1 is the last level of 'first', so 2 and the next level are out of range. A refused
    // load calls neither callback and leaves mode, world and level as they were.
    EXPECT_FALSE(Load("first", -1) || Load("first", 2) || levels().LoadNextLevel());
    EXPECT_FALSE(Load("", 0) || Load("first", 0, Mode::PREMIUM));
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(levels().mode(), Mode::BASIC);
    EXPECT_EQ(levels().world()->id, "first");
    EXPECT_EQ(levels().level()->index, 1);
}

TEST_F(Worlds, ALevelThatCannotBePlayedIsAFailedLoad) {
    support::ExpectWarning("of world 'damaged'");
    for (int index = 0; index < levels().GetWorld(Mode::BASIC, "damaged")->levelCount; ++index) {
        EXPECT_FALSE(Load("damaged", index)) << index;
        // Unlike an index outside the catalog, a level that is listed but cannot be played does
        // call the error callback.
        EXPECT_THAT(Heard(), ElementsAre("error"));
    }
    EXPECT_FALSE(levels().level());
}

TEST_F(Worlds, ADamagedCatalogCostsOnlyWhatFollowsTheDamage) {
    support::ExpectWarning("Failed to load levels for mode 'BASIC'");
    support::ExpectWarning("Failed to load levels for mode 'PREMIUM'");
    // Reading stops at the repeated "a": the two worlds before it stay, and "c" is lost although
    // its own entry is sound.
    WriteResource("Levels/Basic/Levels.json", R"({"worlds": [{"id": "a"}, {"id": "b"}, {"id": "a"}, {"id": "c"}]})");
    WriteResource("Levels/Premium/Levels.json", "{");
    Restart();
    ASSERT_EQ(levels().GetWorlds(Mode::BASIC).size(), 2u);
    EXPECT_EQ(levels().GetWorld(Mode::BASIC, "b")->index, 1);
    // The weekly catalog is read on its own, so the damage in the other two does not reach it.
    EXPECT_EQ(progress(Mode::WEEKLY, "week").status, Status::UNLOCKED);
}

TEST_F(Worlds, ALevelPaysOnceAndStarsOpenWorlds) {
    EXPECT_TRUE(Win(Mode::BASIC, "first", 0));
    // A replay moves nothing on. The star count of 3 below confirms it: four wins are played, and
    // this one adds no star.
    EXPECT_FALSE(Win(Mode::BASIC, "first", 0));
    EXPECT_THAT(Heard(), ElementsAre("next in first"));
    // A listener may save, so the win is whole by the time the first one hears of it.
    std::vector<Progress> firstWhenHeard;
    const Subscription watching = LevelManager::events().OnWorldUnlocked.Subscribe(
        [&](Mode, const std::string&) { firstWhenHeard.push_back(progress(Mode::BASIC, "first")); });
    EXPECT_TRUE(Win(Mode::BASIC, "first", 1));
    // The second star opens 'second', and that event comes before the completion of 'first'.
    EXPECT_THAT(Heard(), ElementsAre("unlocked second", "completed first"));
    EXPECT_THAT(firstWhenHeard, ElementsAre(Progress(Status::COMPLETED, 2)));
    EXPECT_THAT(Reported("featureUnlocked"),
                ElementsAre(nlohmann::json{{"featureType", "world"}, {"featureName", "second"}}));
    EXPECT_TRUE(Win(Mode::PREMIUM, "premium", 0));

    Restart();
    EXPECT_EQ(player().stars(), 3);
    EXPECT_EQ(player().levelsCompleted(), 3);
    EXPECT_EQ(progress(Mode::BASIC, "first"), Progress(Status::COMPLETED, 2));
    EXPECT_EQ(progress(Mode::BASIC, "second"), Progress(Status::UNLOCKED, 0));
    EXPECT_EQ(progress(Mode::PREMIUM, "premium"), Progress(Status::COMPLETED, 1));
    EXPECT_EQ(progress(Mode::BASIC, "withheld").status, Status::LOCKED);
    EXPECT_EQ(progress(Mode::BASIC, "sold").status, Status::LOCKED);
}

TEST_F(Worlds, ADailyWorldGoesRoundAndAlwaysPays) {
    // Index 0 is played each time, yet the stored level moves on with every win: 1, 2, 0, 1.
    // UnlockNextLevel gives false throughout, but the four wins still bring four stars.
    for (int wins = 1; wins <= 4; ++wins) {
        EXPECT_FALSE(Win(Mode::DAILY, "bronze", 0));
        EXPECT_EQ(progress(Mode::DAILY, "bronze").level, wins % 3);
        EXPECT_FALSE(levels().IsCurrentLevelComplete());
    }
    EXPECT_EQ(player().stars(), 4);
    EXPECT_THAT(Heard(), ElementsAre("unlocked second"));
}

TEST_F(Worlds, AWeeklyLevelUsesUpTheDayAndTheLastCompletesTheWeek) {
    Profile::instance().weeklyPuzzle().levelUnlockPurchased = clock().now();
    EXPECT_FALSE(Win(Mode::WEEKLY, "week", 0));
    EXPECT_EQ(Profile::instance().weeklyPuzzle().lastLevelCompleted, clock().now());
    // The win uses up the purchased unlock, which goes back to the minimum date.
    EXPECT_EQ(Profile::instance().weeklyPuzzle().levelUnlockPurchased, DateTime::Min());
    Win(Mode::WEEKLY, "week", 1);
    EXPECT_THAT(Heard(), ElementsAre("unlocked second", "completed week"));
    EXPECT_EQ(progress(Mode::WEEKLY, "week"), Progress(Status::COMPLETED, 2));
}

TEST_F(Worlds, OnlyALockedAvailableWorldCanBeUnlockedOrBought) {
    Win(Mode::BASIC, "first", 0);
    Heard();
    // The current mode differs from the one passed below, so an unlock has to go by its argument.
    levels().SetMode(Mode::DAILY);
    for (const char* id : {"first", "withheld", "unknown", ""})
        levels().UnlockWorld(Mode::BASIC, id);
    auto& seller = Shared<services::WorldSeller>();
    EXPECT_FALSE(seller.UnlockWorldSoldAs("") || seller.UnlockWorldSoldAs("unknown"));
    EXPECT_EQ(seller.UnlockWorldSoldAs("worldSold"), "sold");
    // Asking again still names the world but raises no second event, which is why a single
    // "unlocked sold" is heard.
    EXPECT_EQ(seller.UnlockWorldSoldAs("worldSold"), "sold");
    EXPECT_THAT(Heard(), ElementsAre("unlocked sold"));

    Restart();
    EXPECT_EQ(progress(Mode::BASIC, "sold").status, Status::UNLOCKED);
    // The refused unlock of 'first' must not set its progress back from 1.
    EXPECT_EQ(progress(Mode::BASIC, "first").level, 1);
}

TEST_F(Worlds, ADownloadedWorldIsFetchedOnceAndDroppedWhenCompleted) {
    // False here means that the level is not ready yet, not that the load failed: the bundle is
    // still on its way and success follows.
    EXPECT_FALSE(Load("remote", 0));
    EXPECT_THAT(Answer(), ElementsAre("success"));
    levels().UnlockNextLevel();
    Heard();
    Load("remote", 1);
    // Heard is enough this time, with no waiting, because the second level comes from the bundle
    // already fetched.
    EXPECT_THAT(Heard(), ElementsAre("success"));
    EXPECT_EQ(levels().level()->index, 1);
    ASSERT_EQ(Reported("worldDownloadCompleted").size(), 1u);
    EXPECT_GT(Reported("worldDownloadCompleted")[0]["downloadedBytes"], 0);

    levels().UnlockNextLevel();
    // Completion alone leaves the bundle in the cache; it is gone after the next start.
    EXPECT_TRUE(AssetBundleManager::instance().IsCached("remote"));
    Restart();
    EXPECT_FALSE(AssetBundleManager::instance().IsCached("remote"));
}

TEST_F(Worlds, ADownloadCanFailOrBeCanceled) {
    Load("unserved", 0);
    EXPECT_THAT(Answer(), ElementsAre("error"));
    EXPECT_EQ(Reported("worldDownloadFailed").at(0)["worldName"], "unserved");

    support::ExpectWarning("of world 'remoteDamaged'");
    Load("remoteDamaged", 0);
    EXPECT_THAT(Answer(), ElementsAre("error"));
    // This bundle did arrive but its level could not be played. Keeping it would make a retry fail
    // on the same data.
    EXPECT_FALSE(AssetBundleManager::instance().IsCached("remoteDamaged")) << "a retry fetches it anew";

    Load("remote", 0);
    levels().CancelLoading();
    // Gives a late answer time to turn up; after a cancel neither callback may run.
    Wait(0.5);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(Reported("worldDownloadFailed").back()["errorMessage"], "Canceled by user");
    EXPECT_FALSE(levels().level());
}

} // namespace
