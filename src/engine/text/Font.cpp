/*
 * Shapes text with HarfBuzz and rasterizes glyphs with FreeType, both working on the same font
 * file in memory. `Shape` yields glyph ids with measures in shares of the font size, so one result
 * suits every size; `Rasterize` takes such an id with a size in pixels and returns its coverage.
 * The shaping buffer, the glyph list and the size set on the face are reused between calls, so
 * calls on one font must not overlap.
 */
#include "engine/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <stdexcept>

namespace engine {

namespace {

/// A ligature would leave a text field's caret no place between its letters.
constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, ~0u};

// FreeType measures in 64ths of a pixel: 1.5 becomes 96.
FT_Pos ToFixed(float pixels) {
    return RoundToInt(pixels * 64);
}

// Replaces the glyph by its outer border, moved outwards by `spread` pixels with round corners. If
// no stroker can be made, the glyph stays as it was.
void Grow(FT_Glyph& glyph, float spread) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, ToFixed(spread), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

Font::Coverage CoverageOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    const Vec2i size(bitmap.width, bitmap.rows);
    // FreeType gives the height of the top edge above the baseline, while the coverage wants the
    // bottom edge: a top of 10 with 12 rows gives -2, two pixels below the baseline.
    Font::Coverage coverage{size, {glyph.left, glyph.top - size.y}};
    for (int y = 0; y < size.y; ++y) {
        // Rows may be padded, so each starts a `pitch` after the last and only its visible width
        // is copied.
        const std::uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        coverage.pixels.insert(coverage.pixels.end(), row, row + size.x);
    }
    return coverage;
}

} // namespace

void Font::Deleter::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

void Font::Deleter::operator()(hb_font_t* font) const {
    hb_font_destroy(font);
}

void Font::Deleter::operator()(hb_buffer_t* buffer) const {
    hb_buffer_destroy(buffer);
}

// Neither library copies the bytes, so `m_file` must stay unchanged for as long as the face and
// the shaper are used.
Font::Font(std::string file) : m_file(std::move(file)), m_buffer(hb_buffer_create()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("cannot start FreeType");
    // Owned before the next check, so a throw there still frees the library, and the face along
    // with it.
    m_library.reset(library);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(m_file.data());
    if (FT_New_Memory_Face(library, bytes, std::ssize(m_file), 0, &m_face) != 0 || !FT_IS_SCALABLE(m_face))
        throw std::runtime_error("a font file is damaged");

    hb_blob_t* blob = hb_blob_create(m_file.data(), m_file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    m_shaper.reset(hb_font_create(face));
    // The font keeps its own reference to the face, and the face to the blob; only the local ones
    // are given up here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_shaper.get(), character, &glyph);
}

// The result points into `m_glyphs` and is overwritten by the next call.
std::span<const Font::Glyph> Font::Shape(std::u32string_view characters) const {
    hb_buffer_t* buffer = m_buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index goes in as the cluster, which is how a glyph is traced back to its character after
    // shaping.
    for (std::size_t i = 0; i < characters.size(); ++i)
        hb_buffer_add(buffer, characters[i], i);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_shape(m_shaper.get(), buffer, &NO_LIGATURES, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // A new HarfBuzz font is scaled to the units of the em square. With 2048 units, an advance of
    // 1024 becomes 0.5.
    const float em = m_face->units_per_EM;
    m_glyphs.resize(count);
    for (unsigned i = 0; i < count; ++i) {
        m_glyphs[i] = {infos[i].codepoint, characters[infos[i].cluster],
                       Vec2(positions[i].x_offset, positions[i].y_offset) / em, positions[i].x_advance / em};
    }
    return m_glyphs;
}

Font::Coverage Font::Rasterize(std::uint32_t id, float size, float spread, float shift) const {
    // Light hinting aligns only horizontal edges with the pixels, so the widths stay those that were laid out.
    FT_Glyph glyph = nullptr;
    // At 72 dots per inch a point equals a pixel, so `size` counts pixels. Embedded bitmaps are
    // refused because the stroker needs an outline.
    if (FT_Set_Char_Size(m_face, 0, ToFixed(size), 72, 72) != 0 ||
        FT_Load_Glyph(m_face, id, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(m_face->glyph, &glyph) != 0)
        return {};
    if (spread > 0)
        Grow(glyph, spread);

    Coverage coverage;
    FT_Vector origin{ToFixed(shift), 0};
    // On success `glyph` is replaced by the bitmap and the outline is freed; on failure it is
    // still the outline. Either way there is one glyph left to release, after its pixels have been
    // copied.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/true) == 0)
        coverage = CoverageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return coverage;
}

} // namespace engine
