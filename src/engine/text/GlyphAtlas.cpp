#include "engine/text/GlyphAtlas.h"

#include "engine/Runtime.h"

namespace engine {

namespace {

constexpr int FIRST_SIDE = 1024;
constexpr int MAX_SIDE = 2048;
/// A texture that fills up within this many frames is too small for what is on the screen.
constexpr std::uint64_t SHORT_LIFE = 3;
constexpr int SHELF_STEP = 8;
/// The clear pixels around each glyph, into which its edge fades when it is drawn off the pixel grid.
constexpr int MARGIN = 1;
constexpr int SOLID_SIDE = 4;

/// In pixels. Larger glyphs are magnified from this size.
constexpr float MAX_SIZE = 256;
constexpr float MAX_SPREAD = 64;
/// From this size on, a fraction of a pixel in a glyph's position is not seen.
constexpr float UNSHIFTED_SIZE = 48;
constexpr float STEPS_PER_PIXEL = 4;

} // namespace

GlyphAtlas::GlyphAtlas() {
    StartTexture(FIRST_SIDE);
}

GlyphAtlas::Entry GlyphAtlas::Get(const Font& font, std::uint32_t glyph, float size, float spread, float shift) {
    const float magnification = std::max(size / MAX_SIZE, 1.0f);
    const Key key{&font, glyph, RoundToInt(size / magnification * STEPS_PER_PIXEL),
                  RoundToInt(std::min(spread / magnification, MAX_SPREAD) * STEPS_PER_PIXEL),
                  size < UNSHIFTED_SIZE ? RoundToInt(shift * STEPS_PER_PIXEL) : 0};
    auto found = m_entries.find(key);
    if (found == m_entries.end()) {
        const Entry added = Add(font.Rasterize(glyph, key.size / STEPS_PER_PIXEL, key.spread / STEPS_PER_PIXEL,
                                               key.shift / STEPS_PER_PIXEL));
        found = m_entries.emplace(key, added).first;
    }
    const Entry& entry = found->second;
    return {{entry.bounds.min * magnification, entry.bounds.max * magnification}, entry.uv};
}

Vec2 GlyphAtlas::solidUV() const {
    const float middle = (MARGIN + SOLID_SIDE / 2.0f) / static_cast<float>(m_texture->width());
    return {middle, 1 - middle};
}

void GlyphAtlas::StartTexture(int side) {
    m_texture = Texture::ForGlyphs({side, side});
    m_entries.clear();
    m_shelves.clear();
    ++m_generation;
    m_startFrame = runtime().time().frame;
    Add({.size = Vec2i(SOLID_SIDE), .pixels = std::vector<std::uint8_t>(SOLID_SIDE * SOLID_SIDE, 255)});
}

GlyphAtlas::Entry GlyphAtlas::Add(const Font::Coverage& coverage) {
    if (coverage.pixels.empty())
        return {};
    const Vec2i size = coverage.size + 2 * MARGIN;
    std::optional<Vec2i> corner = Allocate(size);
    if (!corner) {
        StartTexture(runtime().time().frame - m_startFrame < SHORT_LIFE ? MAX_SIDE : m_texture->width());
        corner = Allocate(size).value();
    }

    // Each glyph keeps a clear margin of its own, so that nothing drawn before samples the new one's place.
    std::uint8_t* rows = m_texture->FillCoverageRows(corner->y, size.y);
    for (int y = 0; y < coverage.size.y; ++y) {
        std::copy_n(coverage.pixels.data() + y * coverage.size.x, coverage.size.x,
                    rows + (MARGIN + y) * m_texture->width() + corner->x + MARGIN);
    }
    const Vec2 side = m_texture->size();
    return {Rect::FromSize(coverage.offset - MARGIN, size),
            Rect::FromSize(Vec2(corner->x, m_texture->height() - corner->y - size.y) / side, Vec2(size) / side)};
}

std::optional<Vec2i> GlyphAtlas::Allocate(Vec2i size) {
    const int side = m_texture->width();
    const int height = (size.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    auto shelf = std::ranges::find_if(m_shelves, [&](const Shelf& candidate) {
        return candidate.height == height && candidate.used + size.x <= side;
    });
    if (shelf == m_shelves.end()) {
        const int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
        if (top + height > side)
            return std::nullopt;
        shelf = m_shelves.insert(shelf, {top, height});
    }
    return Vec2i(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
}

} // namespace engine
