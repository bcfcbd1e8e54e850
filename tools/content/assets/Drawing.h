#pragma once

#include "content/assets/AtlasWriter.h"

#include <filesystem>

namespace content {

/// Draws one of the project's SVG files, as docs/formats.md describes them. It gives one sprite, named after the file,
/// or one for each variant in the JSON file beside it. `definitions` is SVG that every drawing may refer to.
std::vector<SpriteImage> DrawSprites(const std::filesystem::path& file, std::string_view definitions);

} // namespace content
