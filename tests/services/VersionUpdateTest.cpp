/*
 * Runs the version check against a real local server whose answer each test publishes as a file.
 * The game fetches that file when it starts, the manager's state leaves RETRIEVING, and the two
 * Handle methods then tell which update to ask for. Time is moved by hand to test the retry, the
 * interval between suggestions and how long a saved answer holds.
 */
#include "engine/core/Version.h"
#include "engine/time/Clock.h"
#include "platform/Deployment.h"
#include "platform/server/Server.h"
#include "services/ServicesGame.h"
#include "services/VersionUpdateManager.h"

namespace services::test {
namespace {

using namespace engine;
using State = VersionUpdateManager::State;
using Action = VersionUpdateManager::Action;

class VersionUpdate : public testing::Test {
protected:
    static VersionUpdateManager& manager() { return VersionUpdateManager::instance(); }
    static std::string Asking(std::string_view word) {
        return WriteJson({{"versions", {{APPLICATION_VERSION, {{"android", word}}}}}});
    }

    void Publish(std::string_view text) { WriteFile(m_site / "lumbrix/live/versions.json", text); }
    support::GameSetup GameSetup() {
        // Suggestions may repeat every 6 hours. The server's address is set before the game
        // starts, as the check begins by itself.
        return {.config = {{"versionUpdate.suggestedRequestInterval", 6}},
                .prepare = [this](Runtime&) { Shared<platform::Deployment>().contentServer = m_server.address(); }};
    }
    static void AwaitAnswer(ServicesGame& game) {
        game.WaitUntil([] { return manager().state() != State::RETRIEVING; }, "the version check");
    }

private:
    TemporaryFolder m_site;
    SteppedClock m_clock;
    // Built from the two members above, so it must stay declared after them.
    platform::Server m_server{m_clock, {.siteFolder = m_site.path(), .dataFolder = m_site.path()}};
};

TEST_F(VersionUpdate, ReadsEveryAnswer) {
    const std::pair<std::string, std::optional<Action>> cases[] = {
        {Asking("suggested"), Action::SUGGESTED_UPDATE},
        {Asking("Suggested-Update"), Action::SUGGESTED_UPDATE},
        {Asking("mandatory"), Action::MANDATORY_UPDATE},
        {Asking("mandatory_update"), Action::MANDATORY_UPDATE},
        {Asking("Required"), Action::MANDATORY_UPDATE},
        {Asking("later"), Action::NONE},
        {R"({"versions": {"0.0.1": {"android": "required"}}})", Action::NONE},
        {R"({"versions": [7]})", Action::NONE},
        {"<html>", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, action] : cases) {
        SCOPED_TRACE(text);
        Publish(text);
        // Each case needs a new game: a saved answer holds for a day, so a restarted one would not
        // ask again.
        ServicesGame game(GameSetup());
        AwaitAnswer(game);
        // Valid JSON counts as an answer even if it has the wrong shape or an unknown word, and
        // then asks for nothing. Text that is not JSON leaves the manager not ready, and an empty
        // action equals neither kind of update.
        EXPECT_EQ(manager().ready(), action.has_value());
        EXPECT_EQ(manager().HandleSuggestedUpdate(), action == Action::SUGGESTED_UPDATE);
        EXPECT_EQ(manager().HandleMandatoryUpdate(), action == Action::MANDATORY_UPDATE);
    }
}

TEST_F(VersionUpdate, RetriesAfterFiveMinutesAndSuggestsAtIntervals) {
    ServicesGame game(GameSetup());
    AwaitAnswer(game);
    Publish(Asking("suggested"));
    // Nothing was published when the game first asked, so that check failed. The retry is due
    // after 300 seconds: not yet at 298, but at 301.
    game.Wait(298);
    EXPECT_EQ(manager().state(), State::ERROR);
    game.Wait(3);
    AwaitAnswer(game);

    EXPECT_TRUE(manager().HandleSuggestedUpdate());
    game.clock().Advance(6 * 3600 - 1);
    EXPECT_FALSE(manager().HandleSuggestedUpdate());
    game.clock().Advance(1);
    EXPECT_TRUE(manager().HandleSuggestedUpdate());
}

TEST_F(VersionUpdate, AnAnswerHoldsForADayAndForOneVersion) {
    Publish(Asking("required"));
    ServicesGame game(GameSetup());
    const auto restart = [&] {
        game.Restart();
        AwaitAnswer(game);
    };
    AwaitAnswer(game);

    Publish("garbage");
    // Just under a day after the first answer the saved one still holds, so the garbage is not
    // even fetched.
    game.SetTime("2027-01-05T08:59:00");
    restart();
    EXPECT_TRUE(manager().ready());

    // Now a day has passed and the new check fails. The manager is not ready, yet the old demand
    // for an update stays in force.
    game.SetTime("2027-01-05T09:01:00");
    restart();
    EXPECT_FALSE(manager().ready());
    EXPECT_TRUE(manager().HandleMandatoryUpdate());

    // The fresh check time rules out age as the reason: the answer is dropped because it was given
    // to another version. Saving is needed because the restart reads the profile back.
    game.profile().versionUpdate().version = "0.0.1";
    game.profile().versionUpdate().checkTime = runtime().clock().now();
    game.profile().Save();
    restart();
    EXPECT_FALSE(manager().ready());
    EXPECT_FALSE(manager().HandleMandatoryUpdate());
}

} // namespace
} // namespace services::test
