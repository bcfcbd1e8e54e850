/*
 * Paints a figure in layers from back to front: glow, shadow or reflection, rim, body and hat.
 * `Paint` picks the layers by footing, and each layer enters the subject's own box through
 * `EnterBox`, which moves, turns and scales the context so that the sprite can be drawn at its
 * natural coordinates. Those changes last until the surrounding `Scope` or cairo group ends, so
 * each caller of `EnterBox` needs one of them.
 */
#include "content/pictures/FigurePainter.h"

namespace content {

using namespace engine;

namespace {

constexpr float RIM_WIDTH = 0.3f;
constexpr float BOLD_RIM_WIDTH = 1.7f;
constexpr float COVER_TILE_SIZE = 22;
constexpr float COVER_PATTERN = 0.3f;

/// The mean colour of a drawing's painted pixels.
Color MeanColor(const Sprite& sprite) {
    // Both sums run in steps of 0 to 255, so their quotient is a plain colour from 0 to 1: an
    // opaque red pixel and a half-covered one give (255 + 128) / (255 + 128) = 1.
    Vec3 sum(0);
    float weight = 0;
    for (const std::uint32_t pixel : sprite.pixels) {
        // Premultiplied, so the colours add up in proportion to their coverage.
        sum += Vec3((pixel >> 16) & 255, (pixel >> 8) & 255, pixel & 255);
        weight += static_cast<float>(pixel >> 24);
    }
    // A drawing with nothing painted counts as black, which avoids a division by zero.
    if (weight == 0)
        return {0, 0, 0, 1};
    const Vec3 mean = sum / weight;
    return {mean.r, mean.g, mean.b, 1};
}

} // namespace

void FigurePainter::Paint(const Figure& figure) {
    // `size` measures the painted part, but a sprite holds the whole box. If the painted part's
    // longer side is half of ART_SIZE, a size of 10 asks for a box of 20.
    const auto sprite = SpriteOf(*figure.subject, figure.look, figure.scale() * ART_SIZE);
    if (figure.subject->glows)
        m_canvas.Glow(figure.box().center(), figure.size * 0.8f, m_palette.Mix("lamp/45"));
    if (figure.footing == Footing::WATER)
        return PaintAfloat(figure, *sprite);
    if (figure.footing == Footing::GROUND)
        PaintContactShadow(figure);
    if (figure.footing == Footing::TABLE) {
        const Canvas::Scope scope(m_canvas);
        const float drop = 0.3f + figure.size * 0.02f;
        // Shifted before `EnterBox`, so the shadow falls the same way however the figure is turned
        // or mirrored. A size of 10 drops it by 0.5 and moves it 0.3 to the right.
        cairo_translate(m_canvas.context(), drop * 0.6f, drop);
        EnterBox(figure);
        m_canvas.SetColor(m_palette.Mix("shade/26"));
        cairo_mask(m_canvas.context(), sprite->pattern().get());
    }
    PaintRim(figure, *sprite);
    PaintBody(figure, *sprite, figure.opacity);
}

void FigurePainter::PaintSilhouette(const Figure& figure, Color color) {
    const auto sprite = SpriteOf(*figure.subject, figure.look, figure.scale() * ART_SIZE);
    const Canvas::Scope scope(m_canvas);
    m_canvas.SetColor(color);
    EnterBox(figure);
    cairo_mask(m_canvas.context(), sprite->pattern().get());
}

// Fills the whole current clip, in the units of the current transform. The scale must precede
// `cairo_set_source`, since cairo ties a pattern to the user space in force at that call.
void FigurePainter::Tile(const Subject& tile, const Look& look, float size, float opacity) {
    const auto sprite = SpriteOf(tile, look, size);
    const Pattern pattern = sprite->pattern();
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_REPEAT);
    const Canvas::Scope scope(m_canvas);
    cairo_scale(m_canvas.context(), size / ART_SIZE, size / ART_SIZE);
    cairo_set_source(m_canvas.context(), pattern.get());
    cairo_paint_with_alpha(m_canvas.context(), opacity);
}

void FigurePainter::PaintContactShadow(const Figure& figure) {
    const float width = figure.extent().x;
    // Two overlapping ellipses make the shadow darker in the middle. For a width of 10 the radii
    // across are 5.6 and 4.4, so only the outer one shows past the figure's sides.
    for (const float reach : {0.56f, 0.44f}) {
        m_canvas.AddEllipse(figure.anchor - Vec2(0, width * 0.025f), Vec2(1, 0.16f) * width * reach);
        m_canvas.Fill(m_palette.Mix("shade/15"));
    }
}

void FigurePainter::PaintAfloat(const Figure& figure, const Sprite& sprite) {
    const Vec2 extent = figure.extent();
    // `draft` is the share of the height that is under water: with the anchor at 60, a height of
    // 20 and a draft of 0.1, the waterline is at 58.
    const float waterline = figure.anchor.y - extent.y * figure.subject->draft;
    {
        const Canvas::Scope scope(m_canvas);
        m_canvas.Clip({{0, waterline}, Vec2(ART_SIZE)});
        // Flips about the waterline and flattens: with the waterline at 58, a point at 48 lands at
        // 58 + 0.55 * 10 = 63.5. The clip is set beforehand, while coordinates are still those of
        // the frame.
        cairo_translate(m_canvas.context(), 0, waterline);
        cairo_scale(m_canvas.context(), 1, -0.55);
        cairo_translate(m_canvas.context(), 0, -waterline);
        PaintBody(figure, sprite, 0.25f);
    }
    // The wider ripple is the fainter one. Both come before the body, which then covers their far
    // side.
    for (const auto& [reach, opacity] : {std::pair(0.5f, 0.7f), {0.64f, 0.35f}}) {
        m_canvas.AddEllipse({figure.anchor.x, waterline}, Vec2(1, 0.12f) * extent.x * reach);
        m_canvas.Stroke(m_palette.Mix("water+80").WithAlpha(opacity), 0.2f + extent.x * 0.01f);
    }
    const Canvas::Scope scope(m_canvas);
    m_canvas.Clip({Vec2(0), {ART_SIZE, waterline}});
    PaintRim(figure, sprite);
    PaintBody(figure, sprite, figure.opacity);
}

void FigurePainter::PaintRim(const Figure& figure, const Sprite& sprite) {
    if (!figure.featured || figure.subject->glows)
        return;
    cairo_t* context = m_canvas.context();
    const Canvas::Scope scope(m_canvas);
    // Cairo sizes a group's surface by the clip, so this keeps the two groups below small. The
    // margin has to hold the rim: a size of 10 leaves 2 units, enough for the bold one.
    m_canvas.Clip(figure.box().Expanded(figure.size * 0.2f));
    cairo_push_group_with_content(context, CAIRO_CONTENT_ALPHA);
    EnterBox(figure);
    cairo_set_source(context, sprite.pattern().get());
    cairo_paint(context);
    const Pattern silhouette(cairo_pop_group(context), cairo_pattern_destroy);

    // Shifts by whole pixels need no filtering.
    const float width = m_boldRim ? BOLD_RIM_WIDTH : RIM_WIDTH;
    // Rounding up keeps the rim at least a pixel wide. At 4 pixels per unit the thin rim's 1.2
    // pixels become 2, or 0.5 units, and the slant is 1.4 pixels rounded to 1, or 0.25 units.
    const float reach = std::ceil(width * m_canvas.pixelsPerUnit()) / m_canvas.pixelsPerUnit();
    const float slant = std::round(reach * 0.7f * m_canvas.pixelsPerUnit()) / m_canvas.pixelsPerUnit();
    cairo_push_group_with_content(context, CAIRO_CONTENT_ALPHA);
    // Stamps the silhouette on a 3 by 3 grid of shifts. Odd steps go straight and use `reach`;
    // even ones are the corners and the centre, and the shorter `slant` keeps the corners about as
    // far out as the sides.
    for (int i = 0; i < 9; ++i) {
        const Vec2 direction(i % 3 - 1, i / 3 - 1);
        const Vec2 shift = direction * (i % 2 == 0 ? slant : reach);
        const Canvas::Scope shifted(m_canvas);
        cairo_translate(context, shift.x, shift.y);
        cairo_set_source(context, silhouette.get());
        cairo_paint(context);
    }
    // Cuts the figure's own shape out of the thickened one, leaving only what lies outside it, so
    // the rim does not show through a translucent body. Popping the group also restores the
    // operator.
    cairo_set_operator(context, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source(context, silhouette.get());
    cairo_paint(context);
    const Pattern rim(cairo_pop_group(context), cairo_pattern_destroy);
    if (m_boldRim) {
        // Dark around a light figure, and light around a dark one, whatever lies beyond.
        const Color figureColor = MeanColor(sprite);
        const float brightness = 0.3f * figureColor.r + 0.59f * figureColor.g + 0.11f * figureColor.b;
        m_canvas.SetColor(m_palette.Mix(brightness > 0.5f ? "shade" : "light"));
    } else {
        m_canvas.SetColor(m_palette.Mix("rim"));
    }
    cairo_mask(context, rim.get());
}

void FigurePainter::PaintBody(const Figure& figure, const Sprite& sprite, float opacity) {
    cairo_t* context = m_canvas.context();
    const Canvas::Scope scope(m_canvas);
    EnterBox(figure);
    if (figure.cover) {
        // The figure keeps its own light and shade, so that its features show, in the cover's colours, and the
        // cover's own pattern lies faintly over it.
        cairo_push_group(context);
        cairo_set_source(context, sprite.pattern().get());
        cairo_paint(context);
        cairo_set_operator(context, CAIRO_OPERATOR_HSL_COLOR);
        m_canvas.SetColor(MeanColor(*SpriteOf(*figure.cover, figure.look, COVER_TILE_SIZE)));
        cairo_paint(context);
        cairo_set_operator(context, CAIRO_OPERATOR_OVER);
        Tile(*figure.cover, figure.look, COVER_TILE_SIZE, COVER_PATTERN);
        cairo_pop_group_to_source(context);
        // Colour and tile have filled the group beyond the figure's outline, so the sprite's own
        // coverage trims them.
        cairo_mask(context, sprite.pattern().get());
    } else {
        cairo_set_source(context, sprite.pattern().get());
        cairo_paint_with_alpha(context, opacity);
    }
    // A reflection is painted at another opacity than the figure's own, which normally leaves its
    // hat out.
    if (figure.hat && opacity == figure.opacity)
        PaintHat(figure);
}

// Runs inside the wearer's `EnterBox`, so the head's place and width are in the units of the
// wearer's box, and the hat turns and mirrors along with it. A subject without a measured head
// gets no hat.
void FigurePainter::PaintHat(const Figure& figure) {
    const auto& head = m_subjects.Measure(*figure.subject).head;
    if (!head)
        return;
    Figure hat;
    hat.bounds = m_subjects.Bounds(*figure.hat);
    hat.footing = Footing::ROOTS;
    hat.anchor = head->top;
    hat.size = head->width;
    hat.turn = head->turn;
    const Look look{.accent = figure.look.accent, .lit = figure.look.lit};
    // The two scales multiply because the hat is drawn within the wearer's box: 0.5 inside 0.2
    // needs a sprite for 0.1.
    const auto sprite = SpriteOf(*figure.hat, look, hat.scale() * figure.scale() * ART_SIZE);
    PaintBody(hat, *sprite, 1);
}

// Cairo applies the last transform first: the feet or the middle go to the origin, then come
// scale, turn and the move to the anchor. Mirroring therefore flips the figure about its anchor
// and leaves it in place.
void FigurePainter::EnterBox(const Figure& figure) {
    cairo_t* context = m_canvas.context();
    const Vec2 center = figure.bounds.center();
    cairo_translate(context, figure.anchor.x, figure.anchor.y);
    cairo_rotate(context, glm::radians(figure.turn));
    cairo_scale(context, figure.mirrored ? -figure.scale() : figure.scale(), figure.scale());
    cairo_translate(context, -center.x, figure.onFeet() ? -figure.bounds.max.y : -center.y);
    if (figure.plate <= ART_SIZE) {
        // Starts one ART_SIZE above the box, so the lower edge falls exactly at `plate` while the
        // other sides stay well clear of the drawing.
        cairo_rectangle(context, -ART_SIZE, -ART_SIZE, 3 * ART_SIZE, ART_SIZE + figure.plate);
        cairo_clip(context);
    }
}

std::shared_ptr<const Sprite> FigurePainter::SpriteOf(const Subject& subject, const Look& look, float boxSize) {
    return m_sprites.Get(look.Apply(subject.markup, m_palette), boxSize * m_canvas.pixelsPerUnit());
}

} // namespace content
