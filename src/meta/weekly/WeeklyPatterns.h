#pragma once

#include "engine/render/Material.h"
#include "puzzle/records/WorldProperties.h"

namespace meta {

/// The materials of the regions that are still covered. A week has frosted covers of its own picture; the patterns,
/// shared by every weekly board through `engine::Shared`, stand in where they are missing.
struct WeeklyPatterns {
    /// The patterns.
    WeeklyPatterns();
    /// Covers the picture once with the two textures.
    WeeklyPatterns(std::string_view potentialPath, std::string_view activePath);

    /// The week's covers, or the patterns if they cannot be loaded.
    static std::shared_ptr<const WeeklyPatterns> ForWeek(const puzzle::WorldProperties& world);

    /// For a day that has come, while an earlier one is still open.
    std::shared_ptr<engine::Material> potential;
    /// For the next day to play. "_BlendFactor" turns it into the potential pattern.
    std::shared_ptr<engine::Material> active;
    /// The active pattern, brightened by "_AdditiveFactor".
    std::shared_ptr<engine::Material> revealFadeIn;
};

} // namespace meta
