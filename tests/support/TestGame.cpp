/*
 * Starts the whole game through the driver on a temporary profile folder, and offers waits that
 * end on a state of the game. The set-up becomes driver options before the driver is built, while
 * its profile changes are applied from the event that follows the first load. When a wait for the
 * loader, a screen or a popup fails, the error is thrown again with the screen and popup current
 * at that moment.
 */
#include "support/TestGame.h"

#include "app/Loader.h"
#include "engine/scene/Scene.h"
#include "support/Folders.h"
#include "ui/effects/Fader.h"
#include "ui/menus/PopupManager.h"

namespace support {

using namespace engine;
using namespace foundation;

namespace {

drive::Driver::Options DriverOptions(const GameSetup& setup, const std::filesystem::path& profileFolder) {
    drive::Driver::Options options;
    options.game.profileFolder = profileFolder;
    options.game.resourceFolder = BuildFolder() / "resources";
    options.game.seed = setup.seed;
    options.game.configOverrides = setup.config;
    options.game.editor = !setup.editorFolder.empty();
    options.game.dataFolder = setup.editorFolder;
    options.game.settingsFile = setup.settingsFile;
    options.time = setup.time;
    options.prepare = setup.prepare;
    return options;
}

/// Adds where the game stands to the error of a wait that failed.
void Await(TestGame& game, std::string_view what, const std::function<bool()>& condition) {
    try {
        game.WaitUntil(condition, what);
    } catch (const std::runtime_error& error) {
        const drive::GameState state = game.state();
        throw std::runtime_error(
            fmt::format("{} (screen \"{}\", popup \"{}\")", error.what(), state.screen, state.popup));
    }
}

} // namespace

// The temporary folder is the first base, so its path exists by the time the driver's options are
// made from it.
TestGame::TestGame(const GameSetup& setup) : Driver(DriverOptions(setup, path())) {
    // The loader saves the profile right after loading it.
    m_profilePreparation = Profile::events().OnPostLoad.Subscribe([this, setup](bool) {
        // Ending the subscription at the first load limits the set-up to the fresh profile. A
        // later Restart() then keeps what the game saved, instead of having it overwritten.
        m_profilePreparation.End();
        profile().settings().general.language = setup.language;
        profile().player().consentGranted = setup.consentGranted;
        if (setup.profile)
            setup.profile(profile());
    });
    if (setup.load)
        WaitUntilLoaded();
}

void TestGame::Restart() {
    Driver::Restart();
    WaitUntilLoaded();
}

void TestGame::WaitUntilLoaded() {
    const Ref<app::Loader> loader = runtime().scene().FindFirst<app::Loader>();
    // The wait ends once the reference no longer points to a loader, so the loader's disappearance
    // counts as the end of loading.
    Await(*this, "the loader", [&] { return !loader; });
}

void TestGame::ReturnAt(std::string_view time) {
    // The clock jumps while the game is paused, so no frame runs between the old time and the new
    // one.
    Pause();
    SetTime(time);
    Resume();
    Wait(0.5);
}

void TestGame::WaitForScreen(std::string_view name) {
    // The name alone is not enough, as the fader may still cover a screen that is already current.
    Await(*this, name, [&] { return state().screen == name && !ui::Fader::instance().object().active(); });
}

void TestGame::WaitForPopup(std::string_view name) {
    Await(*this, name, [&] {
        return state().popup == name &&
               ui::PopupManager::instance().GetCurrentPopup()->displayState() == ui::Popup::DisplayState::SHOWING;
    });
}

} // namespace support
