#pragma once

#include "content/pictures/Theme.h"

#include <array>
#include <string_view>

namespace content {

/// How a picture frames its hero, so that one subject makes many different pictures.
struct Shot {
    std::string_view name;
    /// Multiplies the hero's size; the smaller it is, the more friends there are.
    float zoom = 1;
    /// Friends of the hero's own kind, and their size as a share of other friends'.
    int kin = 0;
    float kinSize = 1;

    /// A pair of horses is a scene; a pair of towers, fireplaces or tractors is a mistake.
    bool Suits(const Subject& hero) const {
        constexpr float LARGEST_KIN = 6;
        return kin == 0 || (hero.living && hero.size <= LARGEST_KIN);
    }
};

/// As it is, close up, as a pair, with its young, and small in a wide scene.
inline constexpr std::array<Shot, 5> SHOTS{{{"as it is"},
                                            {"close up", 1.3f},
                                            {"as a pair", 1.05f, 1, 1.6f},
                                            {"with its young", 1, 2, 1},
                                            {"in a wide scene", 0.62f}}};

/// What one level's picture shows.
struct Cast {
    const Scene* scene = nullptr;
    const Palette* palette = nullptr;
    const Shot* shot = &SHOTS[0];
    /// Drawn from the set that the whole picture takes its figures from.
    const Subject* hero = nullptr;

    int set() const { return hero->set; }
};

/// Deals scenes, palettes, heroes in their sets and shots to the levels in turn. What has been seen least comes
/// first, in an order of the theme's own rather than the recipe's, so that nothing comes back at a fixed interval. A
/// backdrop comes back in another light, and never with the same hero in the same light or the same shot while the
/// theme has anything else to show. The first level gets the first of each, so a recipe chooses its world's icon.
Cast CastLevel(const ThemeData& theme, int levelIndex);

/// The casts of a world's first levels, as `CastLevel` deals them.
std::vector<Cast> CastLevels(const ThemeData& theme, int levelCount);

} // namespace content
