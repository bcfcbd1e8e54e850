#pragma once

#include "content/pictures/Composition.h"

namespace content {

/// How nearly two boxes in shares of a picture are one place and size, from 0 to 1: the share of the larger that they
/// have in common, taking either as mirrored, since a mirrored picture shows the same to a player.
float HeroSameness(const engine::Rect& a, const engine::Rect& b);
/// From this sameness up, a player sees one drawing in about the same place and size: two boxes of one size that
/// overlap by more than 60% of their width, or one within the other at more than 63% of its side.
inline constexpr float SAME_PLACE = 0.4f;
/// A hero placed where others show it aims below this, to leave a margin below `SAME_PLACE`.
inline constexpr float CLEAR_PLACE = 0.3f;

/// Reserves the places of the hero, within `safeArea` as far as its zone allows and clear of the places where other
/// pictures show it (`seen`, in shares of the picture with y down), and of its friends around it.
void BlockFeatured(Composition& picture, const engine::Rect& safeArea, const std::vector<engine::Rect>& seen = {});

} // namespace content
