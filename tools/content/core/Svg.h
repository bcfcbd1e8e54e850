#pragma once

#include "engine/core/Bitmap.h"

#include <string_view>

namespace content {

/// Draws an SVG document so that its view box fills the bitmap. Throws if it is malformed. Safe on any thread.
engine::Bitmap RenderSvg(std::string_view svg, int width, int height);

} // namespace content
