/*
 * Reads the four kinds of layer that place figures and returns closures that do the placing. A
 * Troupe takes the fields they share while parsing; at each painting its Make picks the subjects
 * and draws their size, turn and opacity, and the closure then sets anchors and calls Place.
 * Fields are read in the capture lists, because the closures run after parsing and keep their own
 * copies.
 */
#include "content/pictures/layers/Layers.h"
#include "foundation/utils/Picks.h"

namespace content {

using namespace engine;

namespace {

constexpr int PLACES_TRIED = 10;

/// What the layers that place figures have in common: whom they place, how large, and on what.
class Troupe {
public:
    Troupe(Fields& fields, const std::string& key, const Stock& stock)
        : m_size(fields.Range("size")), m_turn(fields.Range("turn", {})), m_opacity(fields.Range("opacity", {1, 1})),
          m_haze(fields.Number("haze", 0)) {
        using enum Footing;
        const std::map<std::string, Footing> footings{
            {"ground", GROUND}, {"roots", ROOTS}, {"water", WATER}, {"table", TABLE}, {"air", AIR}};
        m_footing = Lookup(footings, fields.Text("on", "air"), "footing");
        const std::string names = fields.Text(key);
        if (names.starts_with('@'))
            m_role = names.substr(1);
        else
            m_subjects = stock.subjects.Find(Fields::SplitWords(names));
        // Checked while parsing, since Choices would otherwise find nothing for a misspelt role
        // and the layer would silently stay bare.
        if (m_subjects.empty() && m_role != "friends" && !std::ranges::count(ROLES, m_role))
            throw std::runtime_error("unknown role \"" + names + "\"");
    }

    /// Takes the subjects in a shuffled round, so that none comes twice before all have come once. A thing that is
    /// the hero does not come again as scenery or a prop: one picture has one barn or one fireplace.
    std::vector<Figure> Make(Composition& picture, float count) const {
        // A copy, so the erasing and shuffling below leave the cast's lists and the parsed names
        // as they were.
        SubjectList subjects = Choices(picture.cast());
        const Subject& hero = *picture.cast().hero;
        if (!hero.living)
            std::erase_if(subjects, [&](const Subject* each) { return each->figure == hero.figure; });
        // Those that the world shows as often as it may give way to the others.
        if (!std::ranges::all_of(subjects, [&](const Subject* each) { return picture.IsSpent(picture.Drawn(*each)); }))
            std::erase_if(subjects, [&](const Subject* each) { return picture.IsSpent(picture.Drawn(*each)); });
        foundation::Utils::Shuffle(subjects, picture.random());
        std::vector<Figure> figures;
        // The count is rounded: 2.5 makes 3 figures and 0.4 makes none. Three subjects and a count
        // of 5 are taken as 0, 1, 2, 0, 1 of the shuffled order. The hero filter can empty the
        // list, and the second test then prevents a remainder by zero.
        for (long i = 0; i < std::lround(count) && !subjects.empty(); ++i) {
            Figure figure = picture.MakeFigure(*subjects[figures.size() % subjects.size()], m_footing);
            figure.size = m_size.Draw(picture.random());
            figure.turn = m_turn.Draw(picture.random());
            figure.opacity = m_opacity.Draw(picture.random());
            figure.look.haze = m_haze;
            figures.push_back(figure);
        }
        return figures;
    }

private:
    // A role that the scene does not fill falls back to m_subjects, which is empty for a role, so
    // nothing is placed. Layers that name their subjects have no role and get their list through
    // the same fallback.
    SubjectList Choices(const Cast& cast) const {
        if (m_role == "friends")
            return cast.scene->friends;
        const auto filled = cast.scene->roles.find(m_role);
        return filled == cast.scene->roles.end() ? m_subjects : filled->second;
    }

    SubjectList m_subjects;
    std::string m_role;
    Footing m_footing = Footing::AIR;
    Span m_size;
    Span m_turn;
    Span m_opacity;
    float m_haze;
};

/// Of a few random places, the one farthest from those taken that is not too crowded.
std::optional<Figure> FindPlace(Composition& picture, Figure figure, const Rect& area, float crowd, bool loose,
                                const std::vector<Vec2>& taken) {
    // Kept apart, as figure.size is overwritten on each try and the scaling would otherwise
    // compound.
    const float size = figure.size;
    std::optional<Figure> best;
    float bestGap = -1;
    for (int attempt = 0; attempt < PLACES_TRIED; ++attempt) {
        const Vec2 share{picture.random().Value(), picture.random().Value()};
        figure.anchor = area.PointAt(share);
        // In an area 40 high the factor runs from 0.6 at share.y 0 to 1.4 at share.y 1.
        if (figure.onFeet())
            figure.size = size * (1 + (share.y - 0.5f) * area.height() / 50);
        // Also the gap when nothing is taken yet. No later try can exceed it, so the first place
        // that is not too crowded is then kept.
        float gap = ART_SIZE;
        for (const Vec2& other : taken)
            gap = std::min(gap, glm::distance(other, figure.anchor));
        if (gap > bestGap && picture.Crowding(figure, !loose) <= crowd) {
            best = figure;
            bestGap = gap;
        }
    }
    // Empty when every try was too crowded; the caller then leaves the figure out.
    return best;
}

} // namespace

Layer ParsePut(Fields& fields, const Stock& stock) {
    return [troupe = Troupe(fields, "put", stock), at = Spot(fields),
            fitted = fields.Flag("fitted")](Composition& picture) {
        for (Figure& figure : troupe.Make(picture, 1)) {
            figure.anchor = at.Draw(picture);
            figure.landmark = true;
            // The drawn size becomes a share of the hero's: 0.5 beside a hero of size 30 gives 15.
            if (fitted)
                figure.size *= picture.hero().size;
            picture.Place(figure);
        }
    };
}

Layer ParseScatter(Fields& fields, const Stock& stock) {
    return [troupe = Troupe(fields, "scatter", stock), counts = fields.Range("count"),
            area = fields.Area("area", WHOLE_FRAME), crowd = fields.Number("crowd", 0.15f),
            loose = fields.Flag("loose")](Composition& picture) {
        std::vector<Vec2> taken;
        // The dressing scales the count before Make rounds it: 3 at a dressing of 0.5 is 1.5, so 2
        // figures are tried.
        for (const Figure& figure : troupe.Make(picture, counts.Draw(picture.random()) * picture.dressing())) {
            if (const auto placed = FindPlace(picture, figure, area, crowd, loose, taken)) {
                taken.push_back(placed->anchor);
                picture.Place(*placed);
            }
        }
    };
}

Layer ParseRow(Fields& fields, const Stock& stock) {
    return [troupe = Troupe(fields, "row", stock), heights = fields.Range("y"), reach = fields.Range("x", {-4, 104}),
            spacing = fields.Number("spacing", 1)](Composition& picture) {
        constexpr float LONGEST_ROW = 40;
        const bool bounded = reach.low > 0 || reach.high < ART_SIZE;
        float x = reach.low - (bounded ? 0 : picture.random().Range(0.0f, 6.0f));
        for (Figure& figure : troupe.Make(picture, LONGEST_ROW)) {
            const float width = figure.extent().x * spacing;
            // A row bounded within the frame stops before a figure that would pass its end: from
            // 10 to 50 with widths of 15, two fit and the third would reach 55. An unbounded row
            // tests only the left edge, so its last figure may run out of the frame.
            if (x + (bounded ? width : 0) > reach.high)
                break;
            figure.anchor = {x + width / 2, heights.Draw(picture.random())};
            picture.Place(figure);
            x += width;
        }
    };
}

Layer ParseRing(Fields& fields, const Stock& stock) {
    return [troupe = Troupe(fields, "ring", stock), at = Spot(fields), counts = fields.Range("count"),
            radii = fields.Range("radius"),
            kinds = static_cast<std::size_t>(fields.Number("kinds", 2))](Composition& picture) {
        const Vec2 center = at.Draw(picture);
        const float radius = radii.Draw(picture.random());
        // Truncated, then made even: 7.8 becomes 6, and 1 becomes 0. With the default two kinds
        // this keeps them alternating where the ring closes.
        const std::size_t count = static_cast<std::size_t>(counts.Draw(picture.random())) / 2 * 2;
        const float start = picture.random().Range(0.0f, 360.0f);
        // Made once and copied around the ring, so all copies of a model share its size and
        // opacity.
        const std::vector<Figure> models = troupe.Make(picture, static_cast<float>(kinds));
        for (std::size_t i = 0; i < count && !models.empty(); ++i) {
            Figure figure = models[i % models.size()];
            const float degrees = start + 360 * static_cast<float>(i) / static_cast<float>(count);
            // Zero degrees is straight up, as y grows downwards, and 90 is to the right.
            figure.anchor = center + radius * Vec2(std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees)));
            figure.turn += degrees;
            picture.Place(figure);
        }
    };
}

} // namespace content
