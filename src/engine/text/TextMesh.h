#pragma once

#include "engine/canvas/Painter.h"
#include "engine/text/TextLayout.h"

namespace engine {

class GlyphAtlas;

/// Draws a laid-out text, keeping its quads until the text, its colour or the size it is shown at changes.
/// At rest its glyphs lie exactly on the window's pixels; while its scale changes they are stretched from a few sizes.
class TextMesh {
public:
    struct Look {
        Color color;
        const TextEffects& effects;
        /// How far the text was shrunk to fit.
        float effectScale;
        const std::shared_ptr<Material>& material;
    };

    TextMesh();

    void Invalidate() { m_generation.reset(); }
    /// False when it would look sharper if it were drawn once more at the same scale.
    bool Draw(Painter& painter, const TextLayout& layout, const Look& look);

private:
    struct Layer {
        Vec2 offset;
        float spread = 0;
        /// None takes the colours of the text.
        std::optional<Color32> color;
    };
    struct InlineSprite {
        const Sprite* sprite;
        Mesh mesh;
    };

    void BuildGlyphs(const TextLayout& layout, const Look& look);
    void AddLayer(const TextLayout& layout, const Layer& layer);
    void BuildSprites(const TextLayout& layout);

    GlyphAtlas& m_atlas;
    Mesh m_glyphs;
    std::vector<InlineSprite> m_sprites;
    /// What the glyphs were built for: the atlas's texture, pixels per unit of the label, and the colour.
    std::optional<int> m_generation;
    float m_density = 0;
    Color32 m_color;
    std::optional<float> m_lastScale;
};

} // namespace engine
