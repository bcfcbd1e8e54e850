#pragma once

#include "content/worlds/WorldDesigner.h"
#include "engine/core/Bitmap.h"
#include "puzzle/records/LevelProperties.h"

#include <span>

namespace content {

/// Shows levels side by side: each picture with its cut marked on it, above its palette, a decoy edged in red.
engine::Bitmap DrawContactSheet(std::span<const puzzle::LevelProperties> levels, const WorldFiles& files);

} // namespace content
