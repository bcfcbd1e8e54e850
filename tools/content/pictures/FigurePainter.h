#pragma once

#include "content/pictures/Canvas.h"
#include "content/pictures/Figure.h"

namespace content {

/// Paints figures with what ties them to the scene: shadows, reflections and the glow of lamps.
class FigurePainter {
public:
    FigurePainter(Canvas& canvas, const Palette& palette, const Subjects& subjects, SpriteCache& sprites)
        : m_canvas(canvas), m_palette(palette), m_subjects(subjects), m_sprites(sprites) {}

    void Paint(const Figure& figure);
    /// Draws the rim of the hero and its friends wider and solid from now on.
    void BoldenRim() { m_boldRim = true; }

    /// Fills the figure's outline with one colour, leaving out what ties it to the scene and what it wears.
    void PaintSilhouette(const Figure& figure, engine::Color color);

    /// Fills the clip with a drawing repeated every `size` units.
    void Tile(const Subject& tile, const Look& look, float size, float opacity);

private:
    void PaintContactShadow(const Figure& figure);
    void PaintAfloat(const Figure& figure, const Sprite& sprite);
    /// A faint outline sets the hero and its friends off, even white on snow or green in the jungle.
    void PaintRim(const Figure& figure, const Sprite& sprite);
    void PaintBody(const Figure& figure, const Sprite& sprite, float opacity);
    void PaintHat(const Figure& figure);
    /// Makes the drawing's box the current space, and leaves out the plate that the drawing may stand on.
    void EnterBox(const Figure& figure);
    std::shared_ptr<const Sprite> SpriteOf(const Subject& subject, const Look& look, float boxSize);

    Canvas& m_canvas;
    const Palette& m_palette;
    const Subjects& m_subjects;
    SpriteCache& m_sprites;
    bool m_boldRim = false;
};

} // namespace content
