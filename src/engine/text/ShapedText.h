#pragma once

#include "engine/core/Math.h"
#include "engine/text/RichText.h"

#include <cstdint>
#include <vector>

namespace engine {

class Font;
class Fonts;

/// A text as a row of glyphs and sprites, measured in multiples of the font size so that it serves for any size.
struct ShapedText {
    struct Item {
        /// Both are null for the end of a line.
        const Font* font = nullptr;
        const Sprite* sprite = nullptr;
        std::uint32_t glyph = 0;
        char32_t character = 0;
        Vec2 offset;
        float advance = 0;
        TextStyle style;

        bool endsLine() const { return character == '\n'; }
        bool isSpace() const { return character == ' '; }
    };

    /// How far a bold glyph is grown on each side.
    static constexpr float BOLD_SPREAD = 0.018f;

    /// Replaces the items in the storage that they have. The text loses its control characters on the way.
    void Shape(RichText& text, const Fonts& fonts);

    /// Where a sprite lies from the pen: a little taller than the capitals, and centred on them.
    static Rect SpriteBounds(const Sprite& sprite);
    /// Of the longest line when nothing is wrapped, spaces at its end included.
    float Width() const;

    std::vector<Item> items;
    std::vector<std::string> links;
};

} // namespace engine
