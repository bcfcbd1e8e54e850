/*
 * Stores pixels row by row in one vector, whose length has to match width times height for the
 * accessors to work.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

/// A picture in memory: rows from the top down, colours not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = CLEAR)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Vec2i size() const { return {width, height}; }
    bool empty() const { return pixels.empty(); }
    // With a width of 10, x 3 and y 2 give index 23. Coordinates are not checked, so callers must
    // keep them in range.
    Color32& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Color32& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    bool operator==(const Bitmap&) const = default;
};

} // namespace engine
