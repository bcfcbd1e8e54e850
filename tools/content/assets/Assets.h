#pragma once

#include "content/core/Project.h"

namespace content {

/// Copies resources/, less its Art folder, and the system's fonts into the output.
void CopyResources(const Project& project);

/// Turns resources/Art into atlases and stand-alone textures.
void BuildArt(const Project& project);

} // namespace content
