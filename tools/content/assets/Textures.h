#pragma once

#include "content/assets/AtlasWriter.h"
#include "content/core/Files.h"
#include "content/core/Project.h"

namespace content {

/// Adds the extension to `file` and returns it.
std::filesystem::path WriteTexture(std::filesystem::path file, const engine::Bitmap& bitmap);

/// Packs sprites into `resources/Atlases/<name>` and returns the files written.
Paths WriteAtlas(const Project& project, const std::string& name, std::vector<SpriteImage> sprites);

} // namespace content
