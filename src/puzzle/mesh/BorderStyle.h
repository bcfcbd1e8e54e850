#pragma once

#include "engine/core/Color.h"

namespace puzzle {

/// The band along a piece's outline.
struct BorderStyle {
    enum class Type { NONE, SOLID, GRADIENT, BEVELED };

    Type type = Type::NONE;
    /// Measured inwards from the cells' corners; a negative band lies outside the piece.
    float width = 0;
    /// A bevel has colours of its own.
    engine::Color color = engine::WHITE;
};

} // namespace puzzle
