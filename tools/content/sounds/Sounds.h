#pragma once

#include "content/core/Project.h"

namespace content {

/// Synthesises the effects and the music from the recipes in content/sounds.
void BuildSounds(const Project& project);

} // namespace content
