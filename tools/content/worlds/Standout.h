#pragma once

#include "engine/core/Bitmap.h"

#include <string>
#include <vector>

namespace content {

/// How well a player can make out a figure: the share, from 0 to 1, of the places along its outline where its colour
/// differs clearly from the colour just beyond it. A figure of its background's colours scores low. `figure` holds, for
/// each pixel row by row from the top, whether the figure covers it.
float MeasureStandout(const engine::Bitmap& picture, const std::vector<bool>& figure);

} // namespace content
