#pragma once

#include "drive/Driver.h"
#include "drive/GameState.h"
#include "engine/io/Files.h"
#include "foundation/profile/Profile.h"

#include <functional>
#include <string>

namespace support {

/// How a test's game starts: `{.profile = [](auto& p) { p.player().SetCoins(0); }, .config = {{"a.b", 1}}}`.
struct GameSetup {
    /// Changes the fresh profile at the first start, before any manager reads it.
    std::function<void(foundation::Profile&)> profile = {};
    /// Configuration values by their dotted keys.
    engine::Json config = engine::Json::object();
    /// The local time to start at: a Monday.
    std::string time = "2027-01-04T09:00:00";
    int seed = 0;
    /// Empty leaves the choice to the system's language.
    std::string language = "en";
    /// When off, the splash screen asks for it.
    bool consentGranted = true;
    /// Runs before the first scene, at every start: the place to put test doubles in.
    std::function<void(engine::Runtime&)> prepare = {};
    /// Opens the level editor on this data folder, in place of the game.
    std::filesystem::path editorFolder = {};
    /// A file of deployment settings, as `--settings` gives it.
    std::filesystem::path settingsFile = {};
    /// When off, the game stands before the loader's first frame.
    bool load = true;
};

/// The whole game, played through the driver, in a profile folder of its own. It is made with the loader just done.
class TestGame : private engine::TemporaryFolder, public drive::Driver {
public:
    explicit TestGame(const GameSetup& setup = {});

    /// Quits, starts again on the saved profile, and runs the loader.
    void Restart();
    void WaitUntilLoaded();
    /// Minimises the game until that local time, so that the network clock hears of the jump too.
    void ReturnAt(std::string_view time);
    /// Runs frames until that screen shows and the fader has cleared; throws when it never does.
    void WaitForScreen(std::string_view name);
    /// The same for a popup, until it has appeared and takes keys.
    void WaitForPopup(std::string_view name);

    drive::GameState state() const { return drive::ReadGameState(); }
    /// The one in memory. To see what was saved, restart first.
    foundation::Profile& profile() const { return foundation::Profile::instance(); }
    const std::filesystem::path& profileFolder() const { return path(); }

private:
    engine::Subscription m_profilePreparation;
};

} // namespace support
