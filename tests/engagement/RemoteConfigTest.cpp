/*
 * Checks how remote parameters reach the configuration by two routes: in the answer fetched at the
 * start, and in triggers that an analytics event sets off. Underscores in a parameter's name
 * become the dots of a setting. Most tests hand their JSON to the game's built-in server, while
 * two send the game to a separate server process or to canned replies. Whatever goes wrong, the
 * remote configuration has to count as loaded in the end, since the game goes on from there.
 */
#include "ServedGame.h"
#include "engagement/analytics/DeltaDNAInitializer.h"
#include "engagement/analytics/DeltaDNARemoteConfig.h"
#include "engine/scene/Scene.h"
#include "foundation/config/Config.h"
#include "puzzle/worlds/DailyPuzzleManager.h"
#include "services/analytics/Reports.h"
#include "support/Folders.h"
#include "support/LogWatch.h"
#include "support/outside/CannedServer.h"
#include "support/outside/Eventually.h"
#include "support/outside/Process.h"

#include <gtest/gtest.h>

#include <csignal>

using namespace engagement;
using namespace engine;
using foundation::Config;
using platform::Deployment;
using support::CannedServer;

namespace {

int Setting(std::string_view key) {
    // The -1 marks a setting that is missing or that cannot be read as an integer.
    return Config::instance().GetValue(key, -1);
}

bool IsDailyPuzzleOpen() {
    return puzzle::DailyPuzzleManager::instance().isUnlocked();
}

// The button press is reported as a "uiInteraction" event, the one that the triggers in these
// tests wait for, and the steps give its parameters time to apply.
void ReportSomething(ServedGame& game) {
    services::ReportButton("test", "Button");
    game.Step(3);
}

TEST(RemoteConfig, AnAnswerOnTimeShapesEvenTheNewProfile) {
    // The "config_" prefix is optional on this route, and a name that consists of nothing else
    // must do no harm. The 1.5 must not be cut down to 1.
    ServedGame game(R"({"parameters": {"config_profile_initialCoins": 777, "dailyPuzzle_unlockStarThreshold": 0,
                                       "config_": 1, "game_hint_priceFirst": 1.5}})");
    EXPECT_EQ(game.state().coins, 777);
    EXPECT_TRUE(IsDailyPuzzleOpen());
    EXPECT_NE(Setting("game.hint.priceFirst"), 1) << "a float reaches no reader of integers";
}

TEST(RemoteConfig, ALateAnswerDoesNotHoldUpTheStartAndStillApplies) {
    const TemporaryFolder data;
    WriteFile(data / "remote-config.json", R"({"parameters": {"dailyPuzzle_unlockStarThreshold": 0}})");
    // Port 0 lets the system pick a free port, so the address has to be read from what the server
    // prints.
    support::Process server({support::BuildFolder() / "lumbrix-server", "--port", "0", "--data-dir", data.path()});
    ASSERT_TRUE(support::Eventually([&] { return server.output().ends_with('\n'); }));
    std::string address = server.output().substr(server.output().find("http://"));
    address.erase(address.find_first_of(" \n"));

    // A stopped process still has its connections accepted by the system, so the request hangs
    // instead of failing, which is what a slow server looks like.
    server.Signal(SIGSTOP);
    ServedGame game("{}", {.prepare = [&](Runtime&) { Shared<Deployment>().engageServer = address; }});
    EXPECT_FALSE(DeltaDNARemoteConfig::instance().loaded());
    EXPECT_FALSE(IsDailyPuzzleOpen());

    // Once the server runs again it answers the request it was holding, and the step after that
    // applies the answer.
    server.Signal(SIGCONT);
    support::FinishRequests(runtime().http());
    game.Step();
    EXPECT_TRUE(DeltaDNARemoteConfig::instance().loaded());
    EXPECT_TRUE(IsDailyPuzzleOpen());
}

TEST(RemoteConfig, TriggeredParametersApplyAfterTheirEventAndOnlyWithTheirPrefix) {
    // One button press sets off both "uiInteraction" entries. From the first, a_b is ignored
    // because it lacks the prefix; the second sets a.b.c to 2; and a.d stays unset because no
    // "options" event occurs.
    ServedGame game(R"({"triggers": [
        {"eventName": "uiInteraction", "parameters": {"config_dailyPuzzle_unlockStarThreshold": 0, "a_b": 1}},
        {"eventName": "uiInteraction", "parameters": {"config_a_b_c": 2}},
        {"eventName": "options", "parameters": {"config_a_d": 3}}]})");
    EXPECT_FALSE(IsDailyPuzzleOpen());
    ReportSomething(game);
    EXPECT_TRUE(IsDailyPuzzleOpen());
    EXPECT_EQ(Setting("a.b"), -1);
    EXPECT_EQ(Setting("a.b.c"), 2);
    EXPECT_EQ(Setting("a.d"), -1);
}

TEST(RemoteConfig, ParametersTriggeredBeforeTheConfigurationLoadsWaitForItInOrder) {
    ServedGame game("{}", {.load = false});
    int announced = 0;
    const auto counting =
        DeltaDNAInitializer::events().OnGameParametersReceived.Subscribe([&](const Json&) { ++announced; });
    // The handler is called by hand before loading is allowed to begin, so the sets have to be
    // kept. Of the three calls the null one is dropped, which leaves two announcements, and b ends
    // as 2 because the later set is applied last.
    auto& starter = *runtime().scene().FindFirst<DeltaDNAInitializer>();
    starter.GameParameterHandler({{"config_a", 1}, {"config_b", 1}});
    starter.GameParameterHandler(nullptr);
    starter.GameParameterHandler({{"config_b", 2}});
    game.WaitUntilLoaded();
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(Setting("a"), 1);
    EXPECT_EQ(Setting("b"), 2);
}

TEST(RemoteConfig, BadValuesHarmNothingByEitherRoute) {
    // The price of 99999999999 does not fit an int, so it is refused with this warning and the
    // local 25 stays.
    support::ExpectWarning("too large");
    const std::string parameters =
        R"({"config_a": null, "config_b": {"c": 1}, "config_d": [1, "x", [2]], "config_e": [],
        "config_f": 1e300, "config_good": 5, "config_game_hint_priceFirst": 99999999999})";
    // The same parameters go first into the starting answer and then into a trigger, behind a 7
    // that is no trigger at all and has to be skipped. The good 5 must get through among the bad
    // values.
    for (const std::string& remote :
         {R"({"parameters": )" + parameters + "}",
          R"({"triggers": [7, {"eventName": "uiInteraction", "parameters": )" + parameters + "}]}"}) {
        ServedGame game(remote, {.config = {{"game.hint.priceFirst", 25}}});
        ReportSomething(game);
        EXPECT_TRUE(DeltaDNARemoteConfig::instance().loaded());
        EXPECT_EQ(Setting("good"), 5);
        EXPECT_EQ(Setting("game.hint.priceFirst"), 25);
    }
}

TEST(RemoteConfig, BadAnswersChangeNothing) {
    CannedServer server;
    // With both addresses pointing at the canned server, reported events meet the bad replies as
    // well as the request for the configuration.
    const auto useServer = [&](Runtime&) {
        Shared<Deployment>().engageServer = Shared<Deployment>().collectServer = server.address();
    };
    // The replies are an error status with a usable body, lists and numbers where objects belong,
    // 5000 brackets that are never closed, and text that is not HTTP.
    for (const std::string& answer :
         {CannedServer::Reply(500, R"({"parameters": {"a": 1}, "triggered": [{"config_a": 1}]})"),
          CannedServer::Reply(200, R"({"parameters": [{"a": 1}], "triggered": [3, null]})"),
          CannedServer::Reply(200, std::string(5000, '[')), std::string("no HTTP")}) {
        server.Answer(answer);
        ServedGame game("{}", {.prepare = useServer});
        ReportSomething(game);
        EXPECT_TRUE(DeltaDNARemoteConfig::instance().loaded());
        EXPECT_EQ(Setting("a"), -1);
    }
}

TEST(RemoteConfig, ABlockedCountrySendsAndAsksNothing) {
    // The setting a becomes 1 only if the server was asked, and the event file exists only if
    // something was sent, so the two together show both directions. A locale without a country,
    // such as "C", is allowed, and a country in small letters counts too.
    for (const auto& [locale, allowed] :
         {std::pair{"C", true}, {"en_GB.UTF-8", true}, {"en_UK", true}, {"de_at", true}, {"pt_BR.UTF-8", false}}) {
        ServedGame game(R"({"parameters": {"a": 1}})", {}, locale);
        ReportSomething(game);
        EXPECT_TRUE(DeltaDNARemoteConfig::instance().loaded());
        EXPECT_EQ(Setting("a") == 1, allowed) << locale;
        game.Quit();
        EXPECT_EQ(exists(game.profileFolder() / "analytics.jsonl"), allowed) << locale;
    }
}

TEST(RemoteConfig, TheGameGoesOnWhenTheServiceCannotStart) {
    support::ExpectWarning("Failed to start");
    // Clearing the key makes the service fail at its start, yet the game must not wait for it.
    ServedGame game("{}", {.prepare = [](Runtime&) { Shared<Deployment>().analyticsEnvironmentKey.clear(); }});
    ReportSomething(game);
    EXPECT_TRUE(DeltaDNARemoteConfig::instance().loaded());
    EXPECT_FALSE(exists(game.profileFolder() / "analytics.jsonl"));
}

} // namespace
