#pragma once

#include "engine/core/Bitmap.h"

#include <gmock/gmock.h>

#include <ostream>

namespace engine {

inline void PrintTo(Color32 color, std::ostream* stream) {
    *stream << "(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

} // namespace engine

namespace support {

/// Matches a colour that differs by no more than rounding.
MATCHER_P(LooksLike, expected, "") {
    const engine::Color32 color = expected;
    return std::abs(arg.r - color.r) <= 3 && std::abs(arg.g - color.g) <= 3 && std::abs(arg.b - color.b) <= 3;
}

} // namespace support
