#pragma once

#include "content/pictures/Theme.h"

namespace content {

/// What one level's picture shows.
struct Cast {
    const Scene* scene = nullptr;
    const Palette* palette = nullptr;
    const Subject* hero = nullptr;
};

/// Deals scenes, heroes and palettes to the levels in turn, always taking what has been seen least and longest ago.
/// The first level gets the first of each, so a recipe chooses its world's icon.
Cast CastLevel(const ThemeData& theme, int levelIndex);

} // namespace content
