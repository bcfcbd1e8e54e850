#pragma once

#include "foundation/GameMode.h"
#include "puzzle/records/LevelProperties.h"
#include "puzzle/records/WorldProperties.h"

#include <filesystem>
#include <functional>

namespace authoring {

/// Where a level stands in the catalogues, whether or not it can be read.
struct LevelPlace {
    /// With null for a level that is damaged or cannot be had.
    using LoadedCallback = std::function<void(const puzzle::LevelProperties*)>;

    /// The level manager's.
    static LevelPlace Current();
    /// The first level of a mode's world. It has no world when the mode has none at that index.
    static LevelPlace First(foundation::GameMode mode, int worldIndex = 0);

    foundation::GameMode mode = foundation::GameMode::BASIC;
    const puzzle::WorldProperties* world = nullptr;
    int index = 0;

    bool weekly() const { return mode == foundation::GameMode::WEEKLY; }
    /// Its level file below the data folder.
    std::filesystem::path file() const;

    /// These go on into the neighbouring world, and around the ends of the mode's catalogue.
    LevelPlace Next() const;
    LevelPlace Previous() const;

    /// Makes it the level manager's current level. The answer comes within the call, or after the world's download
    /// unless another level is loaded first.
    void Load(const LoadedCallback& onLoaded = {}) const;
};

} // namespace authoring
