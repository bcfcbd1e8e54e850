/*
 * Reads the layers that paint surfaces directly on the canvas: gradients, glows, rays, perspective
 * floors, tiled patterns and SVG markup. Each parser reads its fields and checks its inks, tiles
 * or markup while parsing, and returns a closure that draws the random values and mixes the colors
 * for the picture at hand. Changes to the canvas's clip or transform are made inside a
 * Canvas::Scope.
 */
#include "content/pictures/layers/Layers.h"

#include <fmt/format.h>

namespace content {

using namespace engine;

Layer ParseFill(Fields& fields, const Stock& stock) {
    return [inks = Inks(fields, "fill", stock), area = fields.Area("area", WHOLE_FRAME)](Composition& picture) {
        Canvas& canvas = picture.canvas();
        // The gradient spans the area rather than the frame, so a narrow band still shows the
        // whole run of inks.
        canvas.SetGradient(inks.Mix(picture), area.min.y, area.max.y);
        cairo_rectangle(canvas.context(), area.min.x, area.min.y, area.width(), area.height());
        cairo_fill(canvas.context());
    };
}

Layer ParseGlow(Fields& fields, const Stock& stock) {
    return
        [inks = Inks(fields, "glow", stock), at = Spot(fields), radius = fields.Range("radius")](Composition& picture) {
            // Drawn in a statement of its own, because the order in which call arguments are
            // evaluated is not fixed and the radius draws from the same random source.
            const Vec2 center = at.Draw(picture);
            // There is a first ink, since the key that chose this layer is present and Inks
            // refuses an empty list. Further inks have no effect.
            picture.canvas().Glow(center, radius.Draw(picture.random()), inks.Mix(picture).front());
        };
}

Layer ParseRays(Fields& fields, const Stock& stock) {
    return [inks = Inks(fields, "rays", stock), at = Spot(fields), counts = fields.Range("count", {10, 16}),
            widths = fields.Range("width", {0.5f, 0.5f})](Composition& picture) {
        const Vec2 center = at.Draw(picture);
        const std::vector<Color> colors = inks.Mix(picture);
        const auto count = static_cast<std::size_t>(counts.Draw(picture.random()));
        const float start = picture.random().Range(0.0f, PI);
        // A step is the angle from one ray to the next, so a width of 0.5 leaves gaps as wide as
        // the rays: 12 rays are 30 degrees apart and 15 wide. The length exceeds the frame's
        // diagonal, about 1.41 times ART_SIZE.
        const auto towards = [&](float step) {
            const float angle = start + 2 * PI * step / static_cast<float>(count);
            return center + Vec2(std::cos(angle), std::sin(angle)) * (2 * ART_SIZE);
        };
        for (std::size_t i = 0; i < count; ++i) {
            const auto step = static_cast<float>(i);
            picture.canvas().AddPolygon(
                std::array{center, towards(step), towards(step + widths.Draw(picture.random()))});
            picture.canvas().Fill(colors[i % colors.size()]);
        }
    };
}

Layer ParseFloor(Fields& fields, const Stock& stock) {
    return [inks = Inks(fields, "floor", stock), seam = Inks(fields, "seam", stock), top = fields.Range("y").low,
            widths = fields.Range("width"), depth = fields.Number("depth", 0),
            eye = fields.Number("eye", 40)](Composition& picture) {
        Canvas& canvas = picture.canvas();
        const std::vector<Color> colors = inks.Mix(picture);
        const float width = widths.Draw(picture.random());
        const Vec2 vanishing{picture.random().Range(35.0f, 65.0f), top - eye};
        // Columns spread from the vanishing point, which lies eye above the top edge. A tile is
        // exactly width wide at the top and twice that at a distance eye below it.
        const auto corner = [&](int column, float y) {
            return Vec2(vanishing.x + static_cast<float>(column) * width * (y - vanishing.y) / eye, y);
        };
        // Covers at least 70 units to either side of the vanishing point at the top edge, where
        // the columns are narrowest: a width of 10 gives 8 columns each way.
        const int reach = static_cast<int>(70 / width) + 1;
        float far = top;
        for (int row = 0; far < ART_SIZE; ++row) {
            // Rows deepen towards the viewer: with top 60, eye 40 and depth 10 they begin at 60,
            // 70 and 82.5. Without a depth, one row runs past the bottom of the frame, which also
            // ends the loop.
            const float near = depth > 0 ? far + depth * (far - vanishing.y) / eye : ART_SIZE + 1;
            for (int column = -reach; column < reach; ++column) {
                const std::array tile{corner(column, far), corner(column + 1, far), corner(column + 1, near + 0.1f),
                                      corner(column, near + 0.1f)};
                canvas.AddPolygon(tile);
                // Adding reach keeps the sum from going negative before the cast, as column starts
                // at -reach.
                canvas.Fill(colors[static_cast<std::size_t>(row + column + reach) % colors.size()]);
                if (!seam.empty()) {
                    canvas.AddPolygon(tile);
                    canvas.Stroke(seam.Mix(picture).front(), 0.3f);
                }
            }
            far = near;
        }
    };
}

Layer ParseTiles(Fields& fields, const Stock& stock) {
    return [tiles = stock.subjects.Find(fields.Words("tiles")), area = fields.Area("area", WHOLE_FRAME),
            sizes = fields.Range("size"), turns = fields.Range("turn", {}),
            opacity = fields.Number("opacity", 1)](Composition& picture) {
        Canvas& canvas = picture.canvas();
        const Canvas::Scope scope(canvas);
        // Clipped before the turn, so the area stays upright while the pattern rotates about its
        // min corner.
        canvas.Clip(area);
        cairo_translate(canvas.context(), area.min.x, area.min.y);
        cairo_rotate(canvas.context(), glm::radians(turns.Draw(picture.random())));
        const Subject& tile = picture.Drawn(*Pick(tiles, picture.random()));
        picture.painter().Tile(tile, {.accent = picture.accent()}, sizes.Draw(picture.random()), opacity);
    };
}

Layer ParseSvg(Fields& fields, const Stock& stock) {
    const std::string markup = stock.art.Expand(fields.Text("svg"));
    // A trial run whose result is dropped, so that markup which cannot be colored fails while
    // parsing.
    Look().Apply(markup, stock.palettes.begin()->second);
    return [markup, shifts = fields.Range("shift", {}), drawing = fields.Text("drawing")](Composition& picture) {
        // A named drawing is one that a player knows again, which the builder counts; a choice of them (`oneOf`) gives
        // way to those that the world does not show as often as it may yet.
        if (!drawing.empty())
            picture.Show(drawing);
        Canvas& canvas = picture.canvas();
        const Canvas::Scope scope(canvas);
        // Colored at each painting, since the accent and the palette belong to the picture.
        const std::string colored = Look{.accent = picture.accent()}.Apply(markup, picture.palette());
        // A translate with a single number moves the drawing sideways only.
        DrawMarkup(canvas.context(),
                   fmt::format("<g transform='translate({:.1f})'>{}</g>", shifts.Draw(picture.random()), colored));
    };
}

} // namespace content
