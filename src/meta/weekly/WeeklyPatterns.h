#pragma once

#include "engine/render/Material.h"

namespace meta {

/// The materials of the regions that are still covered, shared by every weekly board through `engine::Shared`.
struct WeeklyPatterns {
    WeeklyPatterns();

    /// For a day that has come, while an earlier one is still open.
    std::shared_ptr<engine::Material> potential;
    /// For the next day to play. "_BlendFactor" turns it into the potential pattern.
    std::shared_ptr<engine::Material> active;
    /// The active pattern, brightened by "_AdditiveFactor".
    std::shared_ptr<engine::Material> revealFadeIn;
};

} // namespace meta
