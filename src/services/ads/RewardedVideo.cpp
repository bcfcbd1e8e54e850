/*
 * Pairs the overlay's `Show` with a `Hide`: in the wrapped callbacks when a video started, and
 * directly when none could, since no callback comes then.
 */
#include "services/ads/RewardedVideo.h"

#include "services/ads/AdvertisingManager.h"
#include "services/analytics/Reports.h"
#include "ui/effects/BusyOverlay.h"

namespace services {

using namespace ui;

namespace {

// An empty callback is wrapped too, because the overlay must go even if the caller gave no
// `onSkipped`. The overlay hides first, so the callback runs with it gone.
AdvertisingManager::Callback AfterOverlay(std::function<void()> callback) {
    return [callback = std::move(callback)](const platform::AdShow&) {
        BusyOverlay::instance().Hide();
        if (callback)
            callback();
    };
}

} // namespace

bool WatchRewardedVideo(const VideoSpot& spot, std::function<void()> onCompleted, std::function<void()> onSkipped) {
    ReportRewardedVideo(spot.name, spot.levelKeys);
    // The overlay goes up first, because a video can fail before the call returns.
    BusyOverlay::instance().Show();
    const bool started = AdvertisingManager::instance().ShowRewardedVideo(
        AfterOverlay(std::move(onCompleted)), AfterOverlay(std::move(onSkipped)), spot.placement);
    if (!started)
        BusyOverlay::instance().Hide();
    return started;
}

} // namespace services
