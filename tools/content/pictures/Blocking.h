#pragma once

#include "content/pictures/Composition.h"
#include "content/pictures/PictureComposer.h"

namespace content {

/// How nearly two boxes in shares of a picture are one place and size, from 0 to 1: the share of the larger that they
/// have in common, taking either as mirrored, since a mirrored picture shows the same to a player.
float HeroSameness(const engine::Rect& a, const engine::Rect& b);
/// From this sameness up, a player sees one drawing in about the same place and size, whatever surrounds it: two
/// boxes of one size side by side that share 40% of their width, or one within the other at 63% of its side.
inline constexpr float SAME_PLACE = 0.4f;
/// In the same scene less is needed: from here up, the figure in about the same place and size makes the picture
/// come again, though another set draws it: boxes that share 30% of their width, or one at 55% of the other's side.
inline constexpr float SAME_PLACE_IN_SCENE = 0.3f;
/// A hero placed where others show one that it recalls aims below this share of their bound, to leave a margin.
inline constexpr float CLEAR_SHARE = 0.75f;

/// Reserves the places of the hero, within `safeArea` as far as its zone allows and clear of the places where other
/// pictures show a hero that it recalls (`seen`), and of its friends around it.
void BlockFeatured(Composition& picture, const engine::Rect& safeArea, const std::vector<SeenHero>& seen = {});

} // namespace content
