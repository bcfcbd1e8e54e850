#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <optional>

namespace engine {

/// How a text is set in its rectangle.
struct TextFormat {
    float size = 48;
    /// The size down to which the text shrinks to fit; none keeps it as it is.
    std::optional<float> minSize;
    /// The point of the rectangle that the text keeps to.
    Vec2 align{0.5f};
    bool wrap = false;
    /// As a multiple of the usual distance between lines.
    float lineSpacing = 1;
};

/// What is drawn behind a text. The lengths hold for its full size, and shrink with it.
struct TextEffects {
    Color32 shadowColor = CLEAR;
    Vec2 shadowOffset{0, -4};
    Color32 outlineColor = CLEAR;
    float outlineWidth = 4;
};

} // namespace engine
