/*
 * Turns a request for a level into events for the map. World levels load through callbacks, while
 * the daily puzzle's load answers at once and so raises no OnLoading. Failures on either path meet
 * in OnLevelLoadingError, which offers a retry and raises OnAbandoned.
 */
#include "meta/map/LevelRequest.h"

#include "foundation/profile/Profile.h"
#include "puzzle/worlds/DailyPuzzleManager.h"
#include "puzzle/worlds/LevelManager.h"
#include "services/ads/AdvertisingManager.h"
#include "services/ads/RewardedVideo.h"
#include "ui/menus/IfConfirmed.h"
#include "ui/menus/PopupManager.h"

namespace meta {

using namespace foundation;
using namespace puzzle;

void LevelRequest::LoadWorld(GameMode mode, const WorldProperties& world) {
    // The retry keeps a reference to the world, which must therefore outlive the request and the
    // error popup.
    const auto onError =
        Guarded([this, mode, &world] { OnLevelLoadingError([this, mode, &world] { LoadWorld(mode, world); }); });
    // The stored level counts from zero: a world of 20 levels accepts 0 to 19, and 20 is logged as
    // level 21.
    const int index = Profile::instance().progress().GetWorld(mode, world.id).level;
    // The level manager would refuse this without a word.
    if (index < 0 || index >= world.levelCount) {
        engine::Log::Warning("[LevelRequest] The world '{}' has no level {}", world.id, std::int64_t{index} + 1);
        onError();
        return;
    }
    OnLoading.Raise();
    LevelManager::instance().LoadLevel(mode, world.id, index, Guarded([this] { OnLevelLoaded.Raise(); }), onError);
}

void LevelRequest::LoadDailyPuzzle() {
    // If a wait remains and no video can be shown, nothing happens and no event is raised.
    if (DailyPuzzleManager::instance().canPlay())
        LoadMedalLevel();
    else if (services::AdvertisingManager::instance().CanShowRewardedVideo())
        services::WatchRewardedVideo({"dailyPuzzleTimer"}, Guarded([this] { OnRewardedAdCompleted(); }));
}

void LevelRequest::OnRewardedAdCompleted() {
    DailyPuzzleManager::instance().SkipTimer();
    LoadMedalLevel();
}

void LevelRequest::LoadMedalLevel() {
    // The retry starts again at LoadDailyPuzzle, so canPlay is asked anew.
    if (DailyPuzzleManager::instance().LoadLevel())
        OnLevelLoaded.Raise();
    else
        OnLevelLoadingError([this] { LoadDailyPuzzle(); });
}

void LevelRequest::Cancel() {
    LevelManager::instance().CancelLoading();
    OnAbandoned.Raise();
}

void LevelRequest::OnLevelLoadingError(std::function<void()> retry) {
    ui::PopupManager::instance().Show("worldLoadError", ui::IfConfirmed(Guarded(std::move(retry))));
    OnAbandoned.Raise();
}

} // namespace meta
