#include "puzzle/worlds/BasicWorldSeller.h"

#include "puzzle/worlds/LevelManager.h"

#include <algorithm>

namespace puzzle {

std::optional<std::string> BasicWorldSeller::UnlockWorldSoldAs(std::string_view productID) {
    LevelManager& levels = LevelManager::instance();
    const auto& worlds = levels.GetWorlds(LevelManager::Mode::BASIC);
    const auto world = std::ranges::find(worlds, productID, &WorldProperties::productID);
    if (productID.empty() || world == worlds.end())
        return std::nullopt;
    levels.UnlockWorld(LevelManager::Mode::BASIC, world->id);
    return world->id;
}

} // namespace puzzle
