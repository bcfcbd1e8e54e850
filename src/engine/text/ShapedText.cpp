/*
 * Shapes rich text into one row of glyphs, sprites and line ends, placed in multiples of the font
 * size. Each run of text is cleaned of control characters, cut where the font changes and shaped
 * piece by piece, while a sprite's run becomes a single item.
 */
#include "engine/text/ShapedText.h"

#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"

namespace engine {

namespace {

constexpr float CAPITAL_HEIGHT = 0.7f;
constexpr float SPRITE_HEIGHT = 1.1f;
constexpr float SPRITE_MARGIN = 0.07f;

using Items = std::vector<ShapedText::Item>;

void AddGlyphs(Items& items, const Font& font, std::u32string_view characters, const TextStyle& style) {
    // A grown glyph would reach into its neighbours, so it moves right by the spread and its
    // advance widens by twice that: 0.5 becomes 0.536 at scale 1.
    const float spread = style.bold ? ShapedText::BOLD_SPREAD : 0;
    for (const Font::Glyph& glyph : font.Shape(characters)) {
        items.push_back({.font = &font,
                         .glyph = glyph.id,
                         .character = glyph.character,
                         .offset = (glyph.offset + Vec2(spread, 0)) * style.scale,
                         .advance = (glyph.advance + 2 * spread) * style.scale,
                         .style = style});
    }
}

void AddCharacters(Items& items, const Fonts& fonts, std::u32string& characters, const TextStyle& style) {
    // Tabs must become spaces before the next step, which would drop them as control characters.
    // That step also turns "\r\n" into "\n".
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, [](char32_t character) { return character < ' ' && character != '\n'; });
    // Line ends have no font, which cuts the text around them: "ab\n\nc" gives "ab", two line
    // ends, then "c".
    const auto fontFor = [&](char32_t character) { return character == '\n' ? nullptr : &fonts.For(character); };
    for (auto first = characters.begin(); first != characters.end();) {
        const Font* font = fontFor(*first);
        const auto last = std::find_if(first, characters.end(), [&](char32_t next) { return fontFor(next) != font; });
        if (font)
            AddGlyphs(items, *font, {first, last}, style);
        else
            items.insert(items.end(), last - first, {.character = '\n', .style = style});
        first = last;
    }
}

} // namespace

void ShapedText::Shape(RichText& text, const Fonts& fonts) {
    items.clear();
    links = text.links;
    for (RichText::Run& run : text.runs) {
        if (run.sprite) {
            const float advance = (SpriteBounds(*run.sprite).max.x + SPRITE_MARGIN) * run.style.scale;
            items.push_back({.sprite = run.sprite, .advance = advance, .style = run.style});
        } else {
            AddCharacters(items, fonts, run.characters, run.style);
        }
    }
}

Rect ShapedText::SpriteBounds(const Sprite& sprite) {
    // Reaches from 0.2 below the pen to 0.9 above it. A sprite twice as wide as it is high takes
    // 2.2 by 1.1.
    return Rect::FromSize({SPRITE_MARGIN, (CAPITAL_HEIGHT - SPRITE_HEIGHT) / 2},
                          sprite.size * (SPRITE_HEIGHT / sprite.size.y));
}

float ShapedText::Width() const {
    float widest = 0;
    float line = 0;
    for (const Item& item : items) {
        line = item.endsLine() ? 0 : line + item.advance;
        // Taken after each item, so that a last line without a line end counts too.
        widest = std::max(widest, line);
    }
    return widest;
}

} // namespace engine
