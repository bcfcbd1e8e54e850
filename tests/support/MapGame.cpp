/*
 * Drives the whole game from the world map for tests. The set-up first passes through Quiet, which
 * puts defaults beneath the test's own configuration and profile changes. The constructor and
 * Restart each attach an analytics recorder to the run they have just started, then wait for the
 * map. The other methods wait for a state of the scene before they tap or report.
 */
#include "support/MapGame.h"

#include "engine/controls/Button.h"
#include "meta/map/WorldSelectionScreen.h"
#include "puzzle/panels/GiftPanel.h"
#include "support/LogWatch.h"
#include "support/SmallDisk.h"
#include "ui/menus/ScreenManager.h"

#include <stdexcept>

namespace support {

using namespace engine;
using namespace foundation;
using Status = ProfileProgress::Status;

namespace {

GameSetup Quiet(GameSetup setup) {
    constexpr int NEVER = 100'000;
    Json config = {{"ads.interstitials.minimumLevel", NEVER},
                   {"tournament.unlockStarThreshold", NEVER},
                   {"vip.salePointStarThreshold", NEVER},
                   {"worldPackSale.enabled", false}};
    // The test's keys win over the defaults: a set-up that gives just "vip.salePointStarThreshold"
    // replaces that one, and the other three stay.
    config.update(setup.config);
    setup.config = std::move(config);
    // The test's own function is moved into the new one and runs last, so it can overwrite the
    // progress, stars and hints set here.
    setup.profile = [custom = std::move(setup.profile)](Profile& profile) {
        SetProgress(profile, "gettingStarted", Status::COMPLETED, 5);
        SetProgress(profile, "pets1", Status::UNLOCKED, 1);
        profile.player().SetStars(6);
        profile.player().hintsUsed = 1;
        if (custom)
            custom(profile);
    };
    return setup;
}

} // namespace

void SetProgress(Profile& profile, std::string_view worldID, Status status, int level) {
    profile.progress()[GameMode::BASIC].GetOrAdd(worldID) = {status, level};
}

MapGame::MapGame(const GameSetup& setup) : TestGame(Quiet(setup)), m_recorder(AnalyticsRecorder::Attach()) {
    WaitForScreen("worldSelection");
    Step();
}

void MapGame::Restart() {
    TestGame::Restart();
    // The recorder from before belongs to the run that has ended.
    m_recorder = AnalyticsRecorder::Attach();
    WaitForIdleMap();
}

void MapGame::WaitForIdleMap() {
    using meta::WorldSelectionScreen;
    WaitForScreen("worldSelection");
    // The cast throws if the current screen is of another type, so the wait for the map has to
    // come first.
    const auto& map = dynamic_cast<WorldSelectionScreen&>(*ui::ScreenManager::instance().GetCurrentScreen());
    WaitUntil([&] { return map.state() == WorldSelectionScreen::State::IDLE; }, "the idle map");
    Step();
}

void MapGame::TakeGift() {
    using puzzle::GiftPanel;
    const auto waiting = [this] {
        // Looked up anew at each check, as the panel may not exist yet.
        const SceneObject* panel = Find("GiftPanel");
        return panel && panel->Require<GiftPanel>().state() == GiftPanel::State::WAITING_FOR_INPUT;
    };
    WaitUntil(waiting, "the gift");
    TapWhenReady(*this, "GiftPanel/ButtonCoinMultiplyCancel");
    WaitUntil([this] { return !Find("GiftPanel"); }, "the gift's end");
}

void MapGame::Answer(std::string_view popup, std::string_view button) {
    WaitForPopup(popup);
    Tap(fmt::format("Popups/{}", button));
}

// The settings button stands for all that lies under the overlay: if it can be tapped, the overlay
// is not blocking.
bool MapGame::HandPointsAt(std::string_view name) const {
    return CanTap(fmt::format("TutorialOverlay/{}", name)) && !CanTap("ButtonSettings");
}

bool MapGame::IsInteractable(std::string_view button) const {
    return Get(button).Require<Button>().interactable();
}

// The order matters: the warnings are allowed before the first save on the small disk, and that
// save must succeed before the restart, which would otherwise find no profile there. Unmounted,
// the game is left untouched.
bool StartOnSmallDisk(MapGame& game, const SmallDisk& disk) {
    if (!disk.mounted())
        return false;
    AllowWarning("Could not save profile");
    // The built-in server keeps its analytics in the same folder.
    AllowWarning("analytics.jsonl");
    // What was saved before the mount lies beneath it.
    if (!game.profile().Save())
        throw std::runtime_error("could not save the profile on the small disk");
    game.Restart();
    return true;
}

} // namespace support
