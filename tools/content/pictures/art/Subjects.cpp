#include "content/pictures/art/Subjects.h"

#include "content/pictures/Fields.h"

namespace content {

using namespace engine;

namespace {

/// The first text lists the drawing's own colours, and each further one what takes their places.
std::vector<Coat> ParseCoats(const Json& texts, const Palette& palette) {
    const auto originals = Fields::SplitWords(texts.at(0).get<std::string>());
    std::vector<Coat> coats;
    for (const Json& text : texts) {
        const auto inks = Fields::SplitWords(text.get<std::string>());
        if (inks.size() != originals.size())
            throw std::runtime_error("a coat has the wrong number of colours: " + WriteJson(text));
        Coat& coat = coats.emplace_back();
        for (std::size_t i = 0; i < inks.size(); ++i)
            coat.emplace_back(palette.Mix(originals[i]).ToColor32(), palette.Mix(inks[i]));
    }
    return coats;
}

/// The side of the rendering that a drawing is measured on.
constexpr int MEASURED_SIDE = 160;
constexpr float TO_BOX = ART_SIZE / static_cast<float>(MEASURED_SIDE);

/// A rendering's coverage and colours, in pixels.
class Silhouette {
public:
    explicit Silhouette(const Sprite& sprite) : m_sprite(sprite) {
        for (int y = 0; y < side(); ++y)
            for (int x = 0; x < side(); ++x)
                if (Opaque(x, y))
                    m_painted = m_painted.Union(Rect::FromSize(Vec2(x, y), Vec2(1)));
    }

    int side() const { return m_sprite.side; }
    bool empty() const { return m_painted.empty(); }
    /// In pixels, up to the last painted row and column.
    const Rect& painted() const { return m_painted; }
    bool Opaque(int x, int y) const { return Pixel(x, y) >> 24 > 64; }
    /// Unpremultiplied.
    Color32 ColorAt(int x, int y) const {
        const std::uint32_t pixel = Pixel(x, y);
        const auto channel = [&](int shift) {
            return static_cast<std::uint8_t>(
                std::min(255U, ((pixel >> shift) & 255) * 255 / std::max(1U, pixel >> 24)));
        };
        return {channel(16), channel(8), channel(0), 255};
    }

private:
    std::uint32_t Pixel(int x, int y) const { return m_sprite.pixels[static_cast<std::size_t>(y * side() + x)]; }

    const Sprite& m_sprite;
    Rect m_painted{Vec2(static_cast<float>(MEASURED_SIDE)), Vec2(0)};
};

/// The top row, in pixels, of a plate that the drawing stands on: a band of water or ground cut off by the sides of
/// the drawing's frame, from its bottom up, plain in the bottom row's commonest colour, under a figure drawn in colours
/// of its own. The base of a figure is no plate, however wide and plain: a pyramid's lowest step, an hourglass's foot
/// or a wall's plinth is of the figure's own colours, or stops short of the frame's sides.
std::optional<int> FindPlate(const Silhouette& drawing) {
    // The band reaches across this share of the frame, and its upper half ends this near the drawing's sides.
    constexpr float ACROSS = 0.85f;
    constexpr float CUT = 0.02f;
    constexpr float FLAT = 0.8f;
    constexpr int SAME_COLOR = 90;
    constexpr float THINNEST = 0.04f;
    constexpr float THICKEST = 0.6f;
    // What stands on the band may sink into it this far up, as a hull does into water, and waves rise as high.
    constexpr float CONTACT = 0.12f;
    // The most of what stands on the band that may share its colour: a window or a glint, not a part of the figure.
    constexpr float OWN_COLOR = 0.12f;
    constexpr int OWN_SAME_COLOR = 45;
    const int left = static_cast<int>(drawing.painted().min.x);
    const int right = static_cast<int>(drawing.painted().max.x);
    const int top = static_cast<int>(drawing.painted().min.y);
    const int bottom = static_cast<int>(drawing.painted().max.y) - 1;
    // Colours that differ in the lowest bits alone are counted as one.
    const auto coarse = [](Color32 color) { return (color.r >> 4) << 8 | (color.g >> 4) << 4 | color.b >> 4; };
    std::map<int, int> counts;
    for (int x = left; x < right; ++x)
        if (drawing.Opaque(x, bottom))
            ++counts[coarse(drawing.ColorAt(x, bottom))];
    if (counts.empty())
        return std::nullopt;
    const int common = std::ranges::max_element(counts, {}, [](const auto& each) { return each.second; })->first;
    Color32 plate{};
    for (int x = left; x < right; ++x)
        if (drawing.Opaque(x, bottom) && coarse(drawing.ColorAt(x, bottom)) == common)
            plate = drawing.ColorAt(x, bottom);
    const auto nearBy = [&](int x, int y, int within) {
        const Color32 color = drawing.ColorAt(x, y);
        return std::abs(color.r - plate.r) + std::abs(color.g - plate.g) + std::abs(color.b - plate.b) <= within;
    };
    const auto near = [&](int x, int y) { return nearBy(x, y, SAME_COLOR); };
    const auto ends = [&](int y) {
        int first = left;
        while (first < right && !drawing.Opaque(first, y))
            ++first;
        int last = right - 1;
        while (last > first && !drawing.Opaque(last, y))
            --last;
        return std::pair(first, last);
    };
    // A row of the band spans the frame, and both its ends are of the band's colour.
    const auto inBand = [&](int y) {
        const auto [first, last] = ends(y);
        return static_cast<float>(last - first + 1) >= ACROSS * static_cast<float>(drawing.side()) && near(first, y) &&
               near(last, y);
    };
    int above = bottom;
    while (above > top && inBand(above))
        --above;
    // The band's upper half is cut off by the sides of the drawing, though its bottom corners may be rounded: the
    // rounded or slanting ends of a saucer, a foot or a plinth are no cut.
    const int cut = std::max(1, static_cast<int>(CUT * static_cast<float>(drawing.side())));
    for (int y = above + 1; y <= above + (bottom - above) / 2; ++y) {
        const auto [first, last] = ends(y);
        if (first - left > cut || right - 1 - last > cut)
            return std::nullopt;
    }
    const auto height = static_cast<float>(bottom - top);
    const float thickness = static_cast<float>(bottom - above) / height;
    if (thickness < THINNEST || thickness > THICKEST)
        return std::nullopt;
    // A plate is plain in its lower half; the windows of a wall are not.
    for (int y = bottom; y > bottom - (bottom - above) / 2; --y) {
        float same = 0;
        for (int x = left; x < right; ++x)
            same += static_cast<float>(drawing.Opaque(x, y) && near(x, y));
        if (same < FLAT * static_cast<float>(right - left))
            return std::nullopt;
    }
    float standing = 0;
    float same = 0;
    for (int y = top; y <= above - static_cast<int>(CONTACT * height); ++y)
        for (int x = left; x < right; ++x)
            if (drawing.Opaque(x, y)) {
                ++standing;
                same += static_cast<float>(nearBy(x, y, OWN_SAME_COLOR));
            }
    if (standing == 0 || same > OWN_COLOR * standing)
        return std::nullopt;
    return above + 1;
}

/// The first painted row of each column under which the drawing is solid for a while: a tail, a lead or a handle is
/// too thin to count, a head is not.
std::vector<std::optional<int>> SolidTops(const Silhouette& drawing) {
    const int solid = drawing.side() / 20;
    std::vector<std::optional<int>> tops(static_cast<std::size_t>(drawing.side()));
    for (int x = 0; x < drawing.side(); ++x) {
        int run = 0;
        for (int y = 0; y < drawing.side() && !tops[static_cast<std::size_t>(x)]; ++y) {
            run = drawing.Opaque(x, y) ? run + 1 : 0;
            if (run == solid)
                tops[static_cast<std::size_t>(x)] = y - solid + 1;
        }
    }
    return tops;
}

/// Finds the head on another set's drawing of a figure, near where the first set's drawing has it, as the highest
/// stretch of solid outline as wide as its crown; the hat sinks onto it as far as on the first set's, upright.
std::optional<Subject::Head> FindHead(const Silhouette& drawing, const Subject::Head& usual, const Rect& usualBounds,
                                      float sink) {
    // Nearly every drawing faces left, so the head is not far behind where the first set has it.
    constexpr float AHEAD = 0.35f;
    constexpr float BEHIND = 0.1f;
    const Rect painted = drawing.painted();
    const float share = (usual.top.x - usualBounds.min.x) / usualBounds.width();
    // The crown, where a hat rests, is the middle half of the head.
    const auto window = static_cast<int>(usual.width / TO_BOX / 2);
    const auto tops = SolidTops(drawing);
    std::optional<Subject::Head> best;
    float bestTop = 0;
    for (float middle = painted.min.x + (share - AHEAD) * painted.width();
         middle <= painted.min.x + (share + BEHIND) * painted.width(); ++middle) {
        std::vector<Vec2> outline;
        for (int x = static_cast<int>(middle) - window / 2; x < static_cast<int>(middle) + window / 2; ++x)
            if (x >= 0 && x < drawing.side() && tops[static_cast<std::size_t>(x)])
                outline.emplace_back(x, *tops[static_cast<std::size_t>(x)]);
        if (std::ssize(outline) < window * 3 / 4)
            continue;
        std::vector<float> heights;
        for (const Vec2& point : outline)
            heights.push_back(point.y);
        std::ranges::nth_element(heights, heights.begin() + std::ssize(heights) / 2);
        const float height = heights[heights.size() / 2];
        if (best && height >= bestTop)
            continue;
        best = Subject::Head{Vec2(middle, height) * TO_BOX + Vec2(0, sink), usual.width, 0};
        bestTop = height;
    }
    return best;
}

} // namespace

Habitat ParseHabitat(const std::string& name) {
    using enum Habitat;
    const std::map<std::string, Habitat> habitats{{"stands", STANDS}, {"floats", FLOATS}, {"crawls", CRAWLS},
                                                  {"swims", SWIMS},   {"flies", FLIES},   {"lies", LIES}};
    return Lookup(habitats, name, "habitat");
}

void Subjects::Describe(const Json& table) {
    Fields fields(table);
    for (const auto& [habitat, sizes] : fields.Get("habitats").items()) {
        Fields bySize(sizes);
        for (const auto& [size, names] : sizes.items()) {
            for (const std::string& name : bySize.Words(size)) {
                Entry(name).habitats.insert(ParseHabitat(habitat));
                Entry(name).size = std::stof(size);
            }
        }
    }
    for (const auto& [key, trait] : {std::pair("colorful", &Subject::colorful), std::pair("glows", &Subject::glows),
                                     std::pair("lettered", &Subject::lettered), std::pair("living", &Subject::living)})
        for (const std::string& name : fields.Words(key))
            Entry(name).*trait = true;
    for (const auto& [name, coats] : fields.Get("coats").items())
        Entry(name).coats = ParseCoats(coats, m_palette);
    for (const auto& [name, head] : fields.Get("heads").items()) {
        const auto [x, y, width, turn] = head.get<std::array<float, 4>>();
        Entry(name).head = {{x, y}, width, turn};
    }
    for (const auto& [name, sets] : fields.Get("from above").items())
        for (const std::string& set : Fields::SplitWords(sets.get<std::string>()))
            Entry(name).fromAbove.insert(m_art.FindSet(set));
    for (const auto& [name, draft] : fields.Get("drafts").items())
        Entry(name).draft = draft.get<float>();
    fields.RejectUnread();
}

SubjectList Subjects::Find(const std::vector<std::string>& names) const {
    const std::lock_guard lock(m_mutex);
    SubjectList list;
    for (const std::string& name : names)
        list.push_back(&Entry(name));
    return list;
}

const Subject& Subjects::InSet(const Subject& subject, int set) const {
    if (subject.set == set || !m_art.Draws(subject.name, set) || subject.fromAbove.contains(set))
        return subject;
    const std::lock_guard lock(m_mutex);
    const auto [variant, added] = m_variants.try_emplace({set, subject.name}, Entry(subject.name));
    if (added) {
        variant->second.set = set;
        variant->second.markup = m_art.Markup(subject.name, set);
    }
    return variant->second;
}

const Subjects::Shape& Subjects::Measure(const Subject& subject) const {
    {
        const std::lock_guard lock(m_mutex);
        if (const auto known = m_shapes.find(&subject); known != m_shapes.end())
            return known->second;
    }
    Shape shape = MeasureNow(subject);
    const std::lock_guard lock(m_mutex);
    return m_shapes.try_emplace(&subject, std::move(shape)).first->second;
}

Subjects::Shape Subjects::MeasureNow(const Subject& subject) const {
    const Sprite sprite(Look().Apply(subject.markup, m_palette), MEASURED_SIDE);
    const Silhouette drawing(sprite);
    if (drawing.empty())
        return {Rect{Vec2(0), Vec2(ART_SIZE)}};
    Shape shape{{drawing.painted().min * TO_BOX, drawing.painted().max * TO_BOX}};
    if (const auto plate = FindPlate(drawing)) {
        shape.plate = static_cast<float>(*plate) * TO_BOX;
        shape.bounds.max.y = shape.plate;
    }
    if (subject.head) {
        const Subject* usual = nullptr;
        {
            const std::lock_guard lock(m_mutex);
            usual = &Entry(subject.name);
        }
        if (usual == &subject) {
            shape.head = subject.head;
        } else {
            // Measured on the first set's drawing, where the table says that the hat sits.
            const Sprite usualSprite(Look().Apply(usual->markup, m_palette), MEASURED_SIDE);
            const Silhouette usualDrawing(usualSprite);
            const auto tops = SolidTops(usualDrawing);
            const auto column = std::clamp(static_cast<int>(subject.head->top.x / TO_BOX), 0, MEASURED_SIDE - 1);
            const float sink =
                tops[static_cast<std::size_t>(column)]
                    ? std::max(0.0f, subject.head->top.y -
                                         static_cast<float>(*tops[static_cast<std::size_t>(column)]) * TO_BOX)
                    : 0;
            shape.head = FindHead(drawing, *subject.head, Bounds(*usual), sink);
        }
    }
    return shape;
}

Subject& Subjects::Entry(const std::string& name) const {
    if (!m_subjects.contains(name)) {
        Subject subject;
        subject.name = name;
        subject.markup = m_art.Markup(name);
        subject.figure = m_art.MainIcon(name);
        if (subject.figure.empty())
            subject.figure = name;
        m_subjects[name] = std::move(subject);
    }
    return m_subjects.at(name);
}

} // namespace content
