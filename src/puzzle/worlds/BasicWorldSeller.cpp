/*
 * Maps a store product to the basic world that carries its ID, and unlocks that world on request.
 */
#include "puzzle/worlds/BasicWorldSeller.h"

#include "puzzle/worlds/LevelManager.h"

#include <algorithm>

namespace puzzle {

std::optional<std::string> BasicWorldSeller::UnlockWorldSoldAs(std::string_view productID) {
    const auto worldID = WorldSoldAs(productID);
    // An unknown product unlocks nothing and gives an empty result.
    if (worldID)
        LevelManager::instance().UnlockWorld(LevelManager::Mode::BASIC, *worldID);
    return worldID;
}

std::optional<std::string> BasicWorldSeller::WorldSoldAs(std::string_view productID) const {
    const auto& worlds = LevelManager::instance().GetWorlds(LevelManager::Mode::BASIC);
    const auto world = std::ranges::find(worlds, productID, &WorldProperties::productID);
    // An empty ID is refused even if found, since it would match a world that has no product ID.
    if (productID.empty() || world == worlds.end())
        return std::nullopt;
    return world->id;
}

} // namespace puzzle
