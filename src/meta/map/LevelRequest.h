#pragma once

#include "engine/scene/Component.h"
#include "foundation/GameMode.h"
#include "puzzle/records/WorldProperties.h"

namespace meta {

/// Gets a level ready for the map to hand over to the game. When that fails it tells the player, and offers to retry.
class LevelRequest : public engine::Component {
public:
    /// A world's level has been asked for, and may have to be downloaded.
    engine::Event<> OnLoading;
    engine::Event<> OnLevelLoaded;
    /// It has failed, or was cancelled.
    engine::Event<> OnAbandoned;

    /// The next level that the player has to solve there.
    void LoadWorld(foundation::GameMode mode, const puzzle::WorldProperties& world);
    /// The next medal's level; behind a rewarded video, if that is still to be waited for.
    void LoadDailyPuzzle();
    void Cancel();

private:
    void OnRewardedAdCompleted();
    void LoadMedalLevel();
    void OnLevelLoadingError(std::function<void()> retry);
};

} // namespace meta
