/*
 * Fetches a world over HTTPS from a local web server, first without its certificate in the
 * settings, then with it, and at last plays on with the server gone. One game goes through all
 * three stages, so its profile and the downloaded world carry over the restarts.
 */
#include "support/Folders.h"
#include "support/MapGame.h"
#include "support/outside/WebServer.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace foundation;
using testing::HasSubstr;

namespace {

constexpr std::string_view WORLD = "candy1";

void OpenWorld(Profile& profile) {
    support::SetProgress(profile, WORLD, ProfileProgress::Status::UNLOCKED);
}

void RestartAndChooseWorld(support::MapGame& game, const Json& settings) {
    game.options().game.settingsFile = game.profileFolder() / "settings.json";
    // Written before the restart, so that the new run starts with these settings.
    WriteFile(game.options().game.settingsFile, WriteJson(settings));
    game.Restart();
    game.Tap(WORLD);
}

TEST(HttpsDownload, AWorldComesFromATrustedWebServerAndThenPlaysWithoutIt) {
    std::optional<support::WebServer> server(support::BuildFolder() / "site");
    const Json untrusted{{"contentServer", server->address()}};
    const Json trusted{{"contentServer", server->address()}, {"caFile", server->certificate()}};
    support::MapGame game({.profile = OpenWorld});

    RestartAndChooseWorld(game, untrusted);
    game.WaitForPopup("worldLoadError");
    // The untrusted connection must break off before any request is served.
    EXPECT_EQ(server->accessLog(), "");

    game.profile().versionUpdate().Reset();
    // Saved now, so that the restarted game finds the reset in its profile.
    game.profile().Save();
    RestartAndChooseWorld(game, trusted);
    game.WaitForScreen("game");
    game.Solve();
    EXPECT_EQ(game.profile().progress().GetWorld(GameMode::BASIC, WORLD).level, 1);
    EXPECT_THAT(server->accessLog(), HasSubstr("https GET /lumbrix/live/versions.json 200"));
    EXPECT_THAT(server->accessLog(), HasSubstr("https GET /lumbrix/live/bundles/android/candy1 200"));

    // With neither server nor certificate, the second win can only come from files kept locally.
    server.reset();
    RestartAndChooseWorld(game, untrusted);
    game.WaitForScreen("game");
    game.Solve();
    EXPECT_EQ(game.profile().progress().GetWorld(GameMode::BASIC, WORLD).level, 2);
}

} // namespace
