#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <map>
#include <optional>

namespace engine {

/// Keeps the glyphs in use on one texture, each drawn for the size it is shown at. When the texture is full, an empty
/// one takes its place. The runtime's is `Shared<GlyphAtlas>()`.
class GlyphAtlas {
public:
    /// In pixels, from the pen. Empty for a glyph that draws nothing.
    struct Entry {
        Rect bounds;
        Rect uv;
    };

    GlyphAtlas();

    /// The arguments are those of `Font::Rasterize`, and are rounded so that similar requests share an entry.
    Entry Get(const Font& font, std::uint32_t glyph, float size, float spread, float shift);
    /// A point of the texture that is solid white.
    Vec2 solidUV() const;

    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    /// Counts the textures. Entries hold only while it stays the same.
    int generation() const { return m_generation; }

private:
    struct Key {
        const Font* font;
        std::uint32_t glyph;
        int size;
        int spread;
        int shift;

        auto operator<=>(const Key&) const = default;
    };
    /// A row of glyphs of about one height, filled from the left.
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    void StartTexture(int side);
    Entry Add(const Font::Coverage& coverage);
    std::optional<Vec2i> Allocate(Vec2i size);

    std::shared_ptr<Texture> m_texture;
    std::map<Key, Entry> m_entries;
    std::vector<Shelf> m_shelves;
    int m_generation = 0;
    std::uint64_t m_startFrame = 0;
};

} // namespace engine
