#pragma once

#include "engine/core/Bitmap.h"
#include "engine/core/Random.h"

#include <string>

namespace content {

/// Reworks a composed picture as if it had been made in another medium.
using Finish = engine::Bitmap (*)(const engine::Bitmap& picture, engine::Random& random);

/// "watercolor", "glass", "print" or "faded"; throws for any other name.
Finish FindFinish(const std::string& name);

} // namespace content
