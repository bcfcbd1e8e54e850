/*
 * Paints a ridge, a silhouette across the whole frame such as hills, pines or roofs. A shape
 * function returns an outline in unit heights, either sampled from a formula or built by repeating
 * a motif, and ParseRidge scales it to the frame and closes it into a body. The body is filled
 * first, then come the optional cap, flanks and edge, each over the one before.
 */
#include "content/pictures/layers/Layers.h"

namespace content {

using namespace engine;

namespace {

/// Points from left to right, with y from 0 at the ridge's foot to 1 at its highest.
using Outline = std::vector<Vec2>;
using Shape = Outline (*)(float width, Random& random);

// The outline overshoots the frame on both sides, so that its ends stay out of sight.
constexpr float LEFT = -2;
constexpr float RIGHT = ART_SIZE + 2;

template <typename Height>
Outline Sampled(Height height) {
    Outline outline;
    // Half-unit steps from LEFT to RIGHT, both included: step 3 lies at x = -0.5.
    for (int step = 0; step <= 2 * (RIGHT - LEFT); ++step) {
        const float x = LEFT + static_cast<float>(step) / 2;
        outline.emplace_back(x, height(x));
    }
    return outline;
}

/// Repeats a motif, given in a unit square, at uneven widths and heights.
Outline Repeated(const Outline& motif, float width, Random& random) {
    Outline outline;
    // Starts up to one width early, so that the frame cuts the first motif at a random point. The
    // width must be above zero, or x would never advance.
    for (float x = LEFT - random.Range(0.0f, width); x < RIGHT;) {
        const Vec2 size{width * random.Range(0.7f, 1.3f), random.Range(0.55f, 1.0f)};
        for (const Vec2& point : motif)
            outline.push_back(Vec2(x, 0) + point * size);
        x += size.x;
        // A motif leaves out its right end, because the next one's first point follows it. The
        // last motif has no successor, so its end is added here at its own starting height.
        if (x >= RIGHT)
            outline.emplace_back(x, motif.front().y * size.y);
    }
    return outline;
}

Outline Hills(float width, Random& random) {
    const Vec2 phase{random.Range(0.0f, 2 * PI), random.Range(0.0f, 2 * PI)};
    return Sampled([&](float x) {
        const float angle = 2 * PI * x / width;
        // The amplitudes add up to 0.5, so the height stays within 0 and 1. The factor 2.3 keeps
        // the second wave out of step with the first, so neighboring hills differ.
        return 0.5f + 0.36f * std::sin(angle + phase.x) + 0.14f * std::sin(angle * 2.3f + phase.y);
    });
}

Outline Waves(float width, Random& random) {
    const float phase = random.Range(0.0f, PI);
    // The absolute sine makes pointed crests and round troughs, and it repeats after PI, so one
    // motif is one width long.
    return Sampled([&](float x) { return 1 - std::abs(std::sin(PI * x / width + phase)); });
}

Outline Bushes(float width, Random& random) {
    Outline dome;
    // Stops one step short of PI, where the next dome begins. Step 0 gives (0, 0.45) and step 6
    // the top, (0.5, 1).
    for (int step = 0; step < 12; ++step) {
        const float angle = PI * static_cast<float>(step) / 12;
        dome.emplace_back(0.5f - std::cos(angle) / 2, 0.45f + 0.55f * std::sin(angle));
    }
    return Repeated(dome, width, random);
}

Outline Peaks(float width, Random& random) {
    return Repeated({{0, 0.3f}, {0.2f, 0.62f}, {0.27f, 0.6f}, {0.5f, 1}, {0.68f, 0.7f}, {0.76f, 0.68f}}, width, random);
}

Outline Pines(float width, Random& random) {
    return Repeated({{0, 0.2f},
                     {0.25f, 0.48f},
                     {0.14f, 0.46f},
                     {0.37f, 0.74f},
                     {0.28f, 0.72f},
                     {0.5f, 1},
                     {0.72f, 0.72f},
                     {0.63f, 0.74f},
                     {0.86f, 0.46f},
                     {0.75f, 0.48f}},
                    width, random);
}

Outline Mesas(float width, Random& random) {
    return Repeated({{0, 0.1f},
                     {0.2f, 0.42f},
                     {0.24f, 0.94f},
                     {0.28f, 1},
                     {0.54f, 1},
                     {0.57f, 0.8f},
                     {0.66f, 0.78f},
                     {0.7f, 0.4f},
                     {0.9f, 0.12f}},
                    width, random);
}

Outline Roofs(float width, Random& random) {
    return Repeated(
        {{0, 0.3f}, {0, 0.9f}, {0.2f, 0.9f}, {0.2f, 1}, {0.65f, 1}, {0.65f, 0.9f}, {0.85f, 0.9f}, {0.85f, 0.3f}}, width,
        random);
}

/// Shades the far flank of every summit.
void PaintFlanks(Canvas& canvas, const Outline& line, float foot, Color color) {
    // The bounds keep line[i - 2] and line[i + 3] in range, and an outline too short for them gets
    // no flanks.
    for (std::size_t i = 3; i + 3 < line.size(); ++i) {
        // With y pointing down, a summit has the smaller y. Looking two points back passes over
        // shoulders: in Peaks the point at 0.62 follows the last motif's 0.68, and is no summit
        // unless its own motif is clearly taller.
        if (line[i].y >= line[i - 1].y || line[i].y >= line[i + 1].y || line[i].y >= line[i - 2].y)
            continue;
        const Vec2& top = line[i];
        // The facet's offsets scale with the summit's height: a top at 40 over a foot at 70 gives
        // 30, so the first inner point lies 1.8 to the left and 9 down.
        const float drop = foot - top.y;
        canvas.AddPolygon(std::array{top, top + Vec2(-0.06f, 0.3f) * drop, top + Vec2(0.1f, 0.5f) * drop,
                                     top + Vec2(-0.1f, 1.3f) * drop, Vec2(line[i + 3].x + 4, foot + drop * 0.3f),
                                     line[i + 3], line[i + 2], line[i + 1]});
        canvas.Fill(color);
    }
}

void PaintCap(Canvas& canvas, float snowLine, Color color, Random& random) {
    // Covers everything from the top of the frame down to a zigzag around the snow line, so the
    // caller has to clip to the ridge first.
    Outline cap{{RIGHT, 0}, {LEFT, 0}};
    for (int i = 0; cap.back().x < RIGHT; ++i)
        cap.emplace_back(LEFT + 2.6f * static_cast<float>(i), snowLine + random.Range(0.4f, 2.2f) * (i % 2 ? 1 : -1));
    canvas.AddPolygon(cap);
    canvas.Fill(color);
}

} // namespace

Layer ParseRidge(Fields& fields, const Stock& stock) {
    const std::map<std::string, Shape> shapes{{"hills", Hills}, {"waves", Waves}, {"bushes", Bushes}, {"peaks", Peaks},
                                              {"pines", Pines}, {"mesas", Mesas}, {"roofs", Roofs}};
    // Inks accepts an absent key as no inks, which suits the optional edge, cap and flank; the
    // body's inks are therefore asked for here first.
    fields.Get("inks");
    return [shape = Lookup(shapes, fields.Text("ridge"), "ridge"), inks = Inks(fields, "inks", stock),
            edge = Inks(fields, "edge", stock), cap = Inks(fields, "cap", stock), flank = Inks(fields, "flank", stock),
            feet = fields.Range("y"), heights = fields.Range("height"), widths = fields.Range("width"),
            depth = fields.Number("depth", ART_SIZE)](Composition& picture) {
        Random& random = picture.random();
        const float foot = feet.Draw(random);
        const float height = heights.Draw(random);
        Outline line = shape(widths.Draw(random), random);
        for (Vec2& point : line)
            point.y = foot - point.y * height;
        // A ridge of negative height hangs from above.
        const float base = height < 0 ? LEFT : std::min(foot + depth, RIGHT);
        // The base corners go into a copy, so that line stays open and the edge is not stroked
        // along the bottom and sides.
        Outline body = line;
        body.insert(body.end(), {{line.back().x, base}, {line.front().x, base}});

        Canvas& canvas = picture.canvas();
        const Canvas::Scope scope(canvas);
        canvas.AddPolygon(body);
        canvas.SetGradient(inks.Mix(picture), foot - height, base);
        cairo_fill(canvas.context());
        if (!cap.empty()) {
            // A scope of its own ends the clip before the flanks and the edge are painted.
            const Canvas::Scope capScope(canvas);
            // Filling used up the path in cairo, so the body is added again to serve as the clip.
            canvas.AddPolygon(body);
            cairo_clip(canvas.context());
            PaintCap(canvas, foot - height * 0.56f, cap.Mix(picture).front(), random);
        }
        if (!flank.empty())
            PaintFlanks(canvas, line, foot, flank.Mix(picture).front());
        if (!edge.empty()) {
            // With no current point, cairo takes the first line_to as a move, so the path starts
            // at the outline's first point.
            for (const Vec2& point : line)
                cairo_line_to(canvas.context(), point.x, point.y);
            canvas.Stroke(edge.Mix(picture).front(), 0.8f);
        }
    };
}

} // namespace content
