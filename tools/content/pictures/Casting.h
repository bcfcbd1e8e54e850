#pragma once

#include "content/pictures/Theme.h"

#include <array>

namespace content {

/// How a picture frames its hero, so that one subject makes many different pictures.
struct Shot {
    /// Multiplies the hero's size; the smaller it is, the more friends there are.
    float zoom = 1;
    /// Friends of the hero's own kind, and their size as a share of other friends'.
    int kin = 0;
    float kinSize = 1;
};

/// As it is, close up, as a pair, with its young, and small in a wide scene.
inline constexpr std::array<Shot, 5> SHOTS{{{}, {1.3f}, {1.05f, 1, 1.6f}, {1, 2, 1}, {0.62f}}};

/// What one level's picture shows.
struct Cast {
    const Scene* scene = nullptr;
    const Palette* palette = nullptr;
    const Shot* shot = &SHOTS[0];
    /// Drawn from the set that the whole picture takes its figures from.
    const Subject* hero = nullptr;

    int set() const { return hero->set; }
};

/// Deals scenes, palettes, and heroes in their sets to the levels in turn, always taking what has been seen least
/// and longest ago. The first level gets the first of each, so a recipe chooses its world's icon.
Cast CastLevel(const ThemeData& theme, int levelIndex);

/// The casts of a world's first levels, as `CastLevel` deals them.
std::vector<Cast> CastLevels(const ThemeData& theme, int levelCount);

} // namespace content
