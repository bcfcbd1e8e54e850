/*
 * Turns a laid-out text into quads on the glyph atlas and draws them. Draw derives a density, the
 * pixels per unit of the label, from the painter's scale and rebuilds only what is stale: inline
 * sprites after Invalidate, glyph quads also when the atlas's generation, the density or the
 * colour changes. BuildGlyphs stacks shadow, outline and text through AddLayer. The layout, the
 * effects and their scale are not compared, so a change in them needs Invalidate.
 */
#include "engine/text/TextMesh.h"

#include "engine/core/Shared.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

namespace {

constexpr float EPSILON = 1e-4f;
/// How far moving glyphs are magnified before the next size up is used.
constexpr float MAX_STRETCH = 1.25f;
constexpr float MIN_MOVING_SCALE = 0.5f;
/// In multiples of the font size.
constexpr float UNDERLINE_DEPTH = 0.12f;
constexpr float UNDERLINE_WIDTH = 0.06f;

/// The power of two whose glyphs serve for a scale that is changing.
float MovingScale(float scale) {
    // Rounds up to a power of two after allowing for the stretch: 1.25 gives 1, while 1.3 gives 2.
    // A scale of 0.3 would give 0.25 and is raised to 0.5, as is zero.
    return std::max(std::exp2(std::ceil(std::log2(scale / MAX_STRETCH))), MIN_MOVING_SCALE);
}

void AlignToPixels(Painter& painter) {
    Painter::State state = painter.state();
    const Vec2 pixel = (state.localToWorld.origin - painter.viewOrigin()) * painter.pixelsPerUnit();
    // The nudge keeps a label that lies halfway between two pixels from flickering with rounding errors.
    state.localToWorld.origin = painter.viewOrigin() + glm::round(pixel + 0.01f) / painter.pixelsPerUnit();
    painter.SetState(state);
}

} // namespace

TextMesh::TextMesh() : m_atlas(Shared<GlyphAtlas>()) {}

bool TextMesh::Draw(Painter& painter, const TextLayout& layout, const Look& look) {
    const Painter::State state = painter.state();
    const float scale = std::max(glm::length(state.localToWorld.xAxis), glm::length(state.localToWorld.yAxis));
    const bool resting = !m_lastScale || std::abs(scale - *m_lastScale) < EPSILON;
    // At rest the stored scale is kept, so tiny wobbles leave the density identical and the exact
    // comparison below causes no rebuild.
    if (!resting || !m_lastScale)
        m_lastScale = scale;

    const float density = painter.pixelsPerUnit() * (resting ? *m_lastScale : MovingScale(scale));
    // The alpha is left out here and goes into the tint, so a fade does not rebuild the glyphs.
    const Color32 color = look.color.WithAlpha(1).ToColor32();
    if (!m_generation)
        BuildSprites(layout);
    if (m_generation != m_atlas.generation() || density != m_density || color != m_color) {
        m_density = density;
        m_color = color;
        BuildGlyphs(layout, look);
    }

    if (resting && std::abs(state.localToWorld.xAxis.y) < EPSILON)
        AlignToPixels(painter);
    const Color tint = Color().WithAlpha(look.color.a);
    painter.Draw(m_glyphs, tint, m_atlas.texture(), look.material);
    for (const InlineSprite& inlined : m_sprites)
        painter.Draw(inlined.mesh, tint, inlined.sprite->texture, look.material);
    painter.SetState(state);
    return resting;
}

void TextMesh::BuildGlyphs(const TextLayout& layout, const Look& look) {
    const TextEffects& effects = look.effects;
    const float outline = effects.outlineColor.a > 0 ? effects.outlineWidth * look.effectScale : 0;
    // When the atlas fills up on the way, the glyphs so far are lost with its texture.
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_generation = m_atlas.generation();
        m_glyphs.Clear();
        // Layers are added from back to front. The shadow takes the outline's spread, so that it
        // is as wide as the outlined text.
        if (effects.shadowColor.a > 0)
            AddLayer(layout, {effects.shadowOffset * look.effectScale, outline, effects.shadowColor});
        if (outline > 0)
            AddLayer(layout, {.spread = outline, .color = effects.outlineColor});
        AddLayer(layout, {});
        if (m_generation == m_atlas.generation())
            return;
    }
    // Three failed tries leave the text empty. Taking the current generation keeps Draw from
    // trying again while nothing has changed.
    m_generation = m_atlas.generation();
    m_glyphs.Clear();
}

void TextMesh::AddLayer(const TextLayout& layout, const Layer& layer) {
    const Vec2 offset = glm::round(layer.offset * m_density);
    const auto addQuad = [&](const Rect& pixels, const Rect& uv, Color32 color) {
        m_glyphs.AddQuad({(pixels.min + offset) / m_density, (pixels.max + offset) / m_density}, uv, color);
    };
    layout.ForEachItem([&](const ShapedText::Item& item, Vec2 pen) {
        if (!item.font)
            return;
        const Color32 color = layer.color.value_or(item.style.color.value_or(m_color));
        const float size = layout.fontSize() * item.style.scale * m_density;
        const float spread = layer.spread * m_density + (item.style.bold ? ShapedText::BOLD_SPREAD * size : 0);
        const Vec2 exact = (pen + item.offset * layout.fontSize()) * m_density;
        // Glyphs land on whole pixels, and the atlas gets the horizontal remainder: 10.3 becomes
        // pixel 10 and a shift of 0.3. The vertical remainder is dropped.
        const Vec2 pixel = glm::round(exact);
        const GlyphAtlas::Entry glyph = m_atlas.Get(*item.font, item.glyph, size, spread, exact.x - pixel.x);
        if (!glyph.bounds.empty())
            addQuad({glyph.bounds.min + pixel, glyph.bounds.max + pixel}, glyph.uv, color);

        // Only the text's own layer has no colour set, so shadow and outline get no underline.
        if (item.style.link && !layer.color) {
            const Vec2 start = (pen * m_density) - Vec2(0, UNDERLINE_DEPTH * size);
            const Vec2 end = glm::round(start + Vec2(item.advance * layout.fontSize() * m_density, 0));
            const float width = std::max(std::round(UNDERLINE_WIDTH * size), 1.0f);
            addQuad({glm::round(start) - Vec2(0, width), end}, {m_atlas.solidUV(), m_atlas.solidUV()}, color);
        }
    });
}

void TextMesh::BuildSprites(const TextLayout& layout) {
    m_sprites.clear();
    layout.ForEachItem([&](const ShapedText::Item& item, Vec2 pen) {
        if (!item.sprite)
            return;
        const float size = layout.fontSize() * item.style.scale;
        const Rect bounds = ShapedText::SpriteBounds(*item.sprite);
        // The sprite is kept by pointer and read at each Draw, so it must outlive this list.
        m_sprites.push_back({item.sprite});
        m_sprites.back().mesh.AddQuad({pen + bounds.min * size, pen + bounds.max * size}, item.sprite->uv);
    });
}

} // namespace engine
