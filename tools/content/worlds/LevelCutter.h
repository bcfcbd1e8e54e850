#pragma once

#include "content/worlds/Difficulty.h"
#include "engine/core/Bitmap.h"
#include "engine/core/Random.h"
#include "puzzle/records/LevelProperties.h"

namespace content {

/// Cuts a level's board into the pieces that a challenge asks for: of similar sizes, fair on `picture`, and numbered
/// from the largest down, which is the order of the hints. False, with the level unchanged, when it finds no such cut.
bool CutLevel(puzzle::LevelProperties& level, const Challenge& challenge, const engine::Bitmap& picture,
              engine::Random& random);

} // namespace content
