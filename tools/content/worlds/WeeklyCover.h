#pragma once

#include "engine/core/Bitmap.h"
#include "engine/core/Color.h"

namespace content {

/// The glass that covers a week's days until they are played: the picture frosted beyond recognition and tinted, so
/// that each day's part keeps its colours and none of its shapes.
engine::Bitmap DrawWeeklyCover(const engine::Bitmap& picture, engine::Color32 tint);

} // namespace content
