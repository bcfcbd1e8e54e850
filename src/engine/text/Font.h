#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_buffer_t;
struct hb_font_t;

namespace engine {

/// One typeface: turns characters into glyphs, and glyphs into pixels.
class Font {
public:
    /// In multiples of the font size.
    struct Glyph {
        std::uint32_t id;
        /// The first of the characters it stands for.
        char32_t character;
        Vec2 offset;
        float advance;
    };

    /// How much of each pixel a glyph covers, in rows from the top down.
    struct Coverage {
        Vec2i size;
        /// Of the bottom left corner from the pen.
        Vec2i offset;
        std::vector<std::uint8_t> pixels;
    };

    /// From the contents of a font file; throws when they are not one.
    explicit Font(std::string file);

    bool Has(char32_t character) const;
    /// The glyphs are good until the next call.
    std::span<const Glyph> Shape(std::u32string_view characters) const;
    /// Draws a glyph grown by `spread` on every side and moved to the right by `shift`. All three are in pixels.
    Coverage Rasterize(std::uint32_t glyph, float size, float spread, float shift) const;

private:
    struct Deleter {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(hb_font_t* font) const;
        void operator()(hb_buffer_t* buffer) const;
    };

    std::string m_file;
    std::unique_ptr<FT_LibraryRec_, Deleter> m_library;
    /// Owned by the library.
    FT_FaceRec_* m_face = nullptr;
    std::unique_ptr<hb_font_t, Deleter> m_shaper;
    /// Both are kept from one shaping to the next for their storage.
    std::unique_ptr<hb_buffer_t, Deleter> m_buffer;
    mutable std::vector<Glyph> m_glyphs;
};

} // namespace engine
