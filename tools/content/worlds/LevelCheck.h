#pragma once

#include "puzzle/records/LevelProperties.h"

#include <span>

namespace content {

/// Throws, saying what is wrong, unless the level can be played: its real pieces are connected and cover the board
/// exactly, all pieces lie unturned inside the palette without touching, and the picture covers every cell.
void CheckLevel(const puzzle::LevelProperties& level);

/// Throws unless the days of a week cover the weekly board exactly.
void CheckWeek(std::span<const puzzle::LevelProperties> days);

} // namespace content
