/*
 * Queues figures and paints them in batches, the farthest first, so that callers may place them in
 * any order. `Place` and `EnterFeatured` only add to the queue; `canvas` and `painter` empty it
 * before they hand anything out, so the last figures appear only if one of these is called after
 * them. The hero and its friends are also held in a list of their own from `Reserve` on, which
 * lets `Crowding` keep their room clear before they are painted.
 */
#include "content/pictures/Composition.h"

#include "content/pictures/Fields.h"

namespace content {

using namespace engine;

namespace {

float Area(const Rect& rect) {
    return rect.empty() ? 0 : rect.width() * rect.height();
}

// Measured against the smaller box, so a 10 by 10 figure wholly inside a 40 by 40 one gives 1, not
// 1/16. Both boxes need an area above zero.
float Overlap(const Figure& a, const Figure& b) {
    return Area(a.box().Intersection(b.box())) / std::min(Area(a.box()), Area(b.box()));
}

} // namespace

Composition::Composition(const Cast& cast, Canvas& canvas, const Subjects& subjects, SpriteCache& sprites,
                         Random random, float dressing)
    : m_cast(cast), m_canvas(canvas), m_subjects(subjects), m_painter(canvas, *cast.palette, subjects, sprites),
      m_random(random), m_accent(m_random.Range(0, Palette::ACCENT_COUNT)), m_dressing(dressing) {}

bool Composition::Is(const std::string& tag) const {
    return palette().tags.contains(tag) || m_cast.scene->backdrop->ZoneFor(*m_cast.hero)->name == tag;
}

Canvas& Composition::canvas() {
    // Sorts this batch alone: what was painted earlier stays behind it. Figures at the same height
    // keep the order in which they were placed.
    std::stable_sort(m_waiting.begin(), m_waiting.end(),
                     [](const Figure& a, const Figure& b) { return a.anchor.y < b.anchor.y; });
    for (const Figure& figure : m_waiting)
        m_painter.Paint(figure);
    m_painted.insert(m_painted.end(), m_waiting.begin(), m_waiting.end());
    m_waiting.clear();
    return m_canvas;
}

FigurePainter& Composition::painter() {
    canvas();
    return m_painter;
}

const Subject& Composition::Drawn(const Subject& subject) const {
    return m_subjects.InSet(subject, m_cast.set());
}

Figure Composition::MakeFigure(const Subject& anySet, Footing footing) {
    const std::vector<float> hues{0, 0, 40, 130, 205, 255, 315};
    const Subject& subject = Drawn(anySet);
    Figure figure;
    figure.subject = &subject;
    const Subjects::Shape& shape = m_subjects.Measure(subject);
    figure.bounds = shape.bounds;
    figure.plate = shape.plate;
    figure.footing = footing;
    // Lettering follows the canvas instead of chance, and then takes no draw from `m_random`,
    // which shifts the draws after it.
    figure.mirrored = subject.lettered ? m_canvas.mirrored() : m_random.Range(0, 2) == 1;
    figure.look.accent = m_random.Range(0, Palette::ACCENT_COUNT);
    figure.look.lit = subject.glows ? 0 : 1;
    if (!subject.coats.empty())
        figure.look.coat = &Pick(subject.coats, m_random);
    if (subject.colorful)
        figure.look.hue = Pick(hues, m_random);
    return figure;
}

void Composition::Place(const Figure& figure) {
    if (!IsSpent(*figure.subject))
        m_waiting.push_back(figure);
}

// The first one is kept even when spent, because `hero` needs a front element.
void Composition::Reserve(Figure figure) {
    if (!m_featured.empty() && IsSpent(*figure.subject))
        return;
    figure.featured = true;
    m_featured.push_back(figure);
}

void Composition::EnterFeatured() {
    m_waiting.insert(m_waiting.end(), m_featured.begin(), m_featured.end());
}

float Composition::Crowding(const Figure& figure, bool minds) const {
    // To stand behind another gives depth, so it counts for less than to hide one.
    constexpr float BEHIND = 0.4f;
    float worst = 0;
    for (const Figure& other : m_featured) {
        // Standing behind takes feet more than 4 units above the other's lower edge. An overlap of
        // 0.5 then counts as 0.2 if the figure minds company and is ignored if not; in front it
        // counts in full.
        const bool behind = figure.onFeet() && figure.anchor.y < other.box().max.y - 4;
        if (minds || !behind)
            worst = std::max(worst, Overlap(figure, other) * (behind ? BEHIND : 1));
    }
    if (minds)
        for (const Figure& other : m_waiting)
            if (!other.featured)
                worst = std::max(worst, Overlap(figure, other) * (figure.onFeet() ? BEHIND : 1));
    return worst;
}

} // namespace content
