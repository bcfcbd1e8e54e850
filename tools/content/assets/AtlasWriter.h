#pragma once

#include "engine/core/Bitmap.h"
#include "engine/core/Json.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace content {

/// A drawn sprite on its way into an atlas.
struct SpriteImage {
    std::string name;
    engine::Bitmap bitmap;
    /// In canvas units, like the border.
    engine::Vec2 size;
    /// Left, top, right and bottom of a nine-sliced sprite.
    std::optional<std::array<float, 4>> border;
};

/// One texture and the description of the sprites in it.
struct Atlas {
    engine::Bitmap bitmap;
    engine::Json description;
};

/// Packs sprites so that linear filtering and two mip levels never mix one with another, nor darken its edge.
Atlas PackAtlas(std::vector<SpriteImage> sprites);

/// The corner, from the top left, and the size of the largest rectangle of fully opaque pixels: what a sprite hides
/// of whatever lies beneath it. None has no size.
std::pair<engine::Vec2i, engine::Vec2i> LargestOpaqueRect(const engine::Bitmap& bitmap);

/// Gives transparent pixels near visible ones the colour of those, since filtering blends colour whatever the alpha.
void BleedColors(engine::Bitmap& bitmap);

} // namespace content
