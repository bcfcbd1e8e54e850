#include "meta/map/LevelRequest.h"

#include "foundation/profile/Profile.h"
#include "puzzle/worlds/DailyPuzzleManager.h"
#include "puzzle/worlds/LevelManager.h"
#include "services/ads/AdvertisingManager.h"
#include "services/ads/RewardedVideo.h"
#include "ui/menus/PopupManager.h"

namespace meta {

using namespace foundation;
using namespace puzzle;

void LevelRequest::LoadWorld(GameMode mode, const WorldProperties& world) {
    const auto onError = Guarded([this, mode, &world] { Fail([this, mode, &world] { LoadWorld(mode, world); }); });
    const int index = Profile::instance().progress().GetWorld(mode, world.id).level;
    // The level manager would refuse this without a word.
    if (index < 0 || index >= world.levelCount) {
        engine::Log::Warning("[LevelRequest] The world '{}' has no level {}", world.id, std::int64_t{index} + 1);
        onError();
        return;
    }
    OnLoading.Raise();
    LevelManager::instance().LoadLevel(mode, world.id, index, Guarded([this] { OnLoaded.Raise(); }), onError);
}

void LevelRequest::LoadDailyPuzzle() {
    const auto load = [this] {
        if (DailyPuzzleManager::instance().LoadLevel())
            OnLoaded.Raise();
        else
            Fail([this] { LoadDailyPuzzle(); });
    };
    if (DailyPuzzleManager::instance().canPlay()) {
        load();
    } else if (services::AdvertisingManager::instance().CanShowRewardedVideo()) {
        services::WatchRewardedVideo({"dailyPuzzleTimer"}, Guarded([load] {
                                         DailyPuzzleManager::instance().SkipTimer();
                                         load();
                                     }));
    }
}

void LevelRequest::Cancel() {
    LevelManager::instance().CancelLoading();
    OnAbandoned.Raise();
}

void LevelRequest::Fail(std::function<void()> retry) {
    const auto onClosed = [retry = std::move(retry)](bool canceled, const ui::Params&) {
        if (!canceled)
            retry();
    };
    ui::PopupManager::instance().Show("worldLoadError", Guarded(onClosed));
    OnAbandoned.Raise();
}

} // namespace meta
