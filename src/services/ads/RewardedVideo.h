#pragma once

#include "engine/core/Json.h"

#include <functional>
#include <string>

namespace services {

/// A place in the game that offers a video.
struct VideoSpot {
    /// The "adName" of its event.
    std::string name;
    /// Empty for the default placement.
    std::string placement = {};
    engine::Json levelKeys = {};
};

/// Plays a rewarded video behind the busy overlay, and reports "adStarted" whether or not one could start.
/// Exactly one callback follows once the overlay is gone; when this returns false there was no video, and none does.
/// A callback that captures a component should be `Guarded`.
bool WatchRewardedVideo(const VideoSpot& spot, std::function<void()> onCompleted, std::function<void()> onSkipped = {});

} // namespace services
