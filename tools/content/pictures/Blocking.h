#pragma once

#include "content/pictures/Composition.h"

namespace content {

/// Reserves the places of the hero, within `safeArea` as far as its zone allows, and of its friends around it.
void BlockFeatured(Composition& picture, const engine::Rect& safeArea);

} // namespace content
