#pragma once

#include "content/pictures/PictureComposer.h"
#include "foundation/GameMode.h"
#include "puzzle/records/WorldProperties.h"

#include <filesystem>
#include <vector>

namespace content {

/// One world to build, as its recipe and its place on the map describe it.
struct WorldPlan {
    foundation::GameMode mode = foundation::GameMode::BASIC;
    /// Its entry in the catalogue.
    puzzle::WorldProperties world;
    PictureTheme theme;
    /// It is the first of the map, which teaches the game.
    bool opening = false;
};

/// "Basic", "Premium", "Daily" or "Weekly": the folder of a mode's catalogue and hand-authored files.
std::string GetFolderName(foundation::GameMode mode);

/// The worlds of the recipes in a folder: those of the map in its order, the daily ones, then one for each week.
/// Throws, naming the file, on a bad recipe.
std::vector<WorldPlan> PlanWorlds(const std::filesystem::path& recipeFolder, const PictureComposer& composer);

} // namespace content
