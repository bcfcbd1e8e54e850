#pragma once

#include "authoring/generators/DraftPiece.h"
#include "engine/core/Random.h"

namespace authoring {

/// Gives each piece a home inside the palette where it touches no other, and shifts its offsets for that column.
/// When no layout is found it answers false and leaves the pieces as they were.
bool PlaceOnPalette(std::vector<DraftPiece>& pieces, engine::Random& random);

} // namespace authoring
