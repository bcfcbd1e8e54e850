#pragma once

#include "content/core/Project.h"

namespace content {

/// Writes each sprite of the world icons' atlas as a texture of its own, since only a few of them are seen at a time.
void BuildSingleIcons(const Project& project);

} // namespace content
