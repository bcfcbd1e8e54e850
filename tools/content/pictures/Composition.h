#pragma once

#include "content/pictures/Casting.h"
#include "content/pictures/FigurePainter.h"
#include "engine/core/Random.h"

#include <functional>

namespace content {

/// One picture being composed: what the layers of a backdrop paint on and place their figures in.
class Composition {
public:
    Composition(const Cast& cast, Canvas& canvas, const Subjects& subjects, SpriteCache& sprites, engine::Random random,
                float dressing = 1);

    const Cast& cast() const { return m_cast; }
    const Palette& palette() const { return *m_cast.palette; }
    engine::Random& random() { return m_random; }
    /// Multiplies the number of figures scattered about.
    float dressing() const { return m_dressing; }
    /// The accent that "any" stands for in what is painted directly, so that those parts match.
    int accent() const { return m_accent; }
    engine::Color Mix(std::string_view ink) const { return palette().Mix(ink, m_accent); }
    /// Whether the palette has that tag, or the hero is in a zone of that habitat.
    bool Is(const std::string& tag) const;
    const Figure& hero() const { return m_featured.front(); }
    /// Every figure painted so far, the hero and its friends among them.
    const std::vector<Figure>& painted() const { return m_painted; }

    /// These two first paint the waiting figures, which thereby end up behind whatever is painted next.
    Canvas& canvas();
    FigurePainter& painter();

    /// The subject as the picture's set draws it.
    const Subject& Drawn(const Subject& subject) const;

    /// A figure of the subject, drawn from the picture's set, facing either way, in one of its coats or hues.
    Figure MakeFigure(const Subject& subject, Footing footing);

    /// Keeps room for the hero (first) or a friend; they appear at `EnterFeatured`.
    void Reserve(Figure figure);
    void EnterFeatured();

    /// Figures wait to be painted together, the farthest first. One of a spent subject is left out.
    void Place(const Figure& figure);

    /// Subjects that the picture may show as its hero alone, and drawings of the backdrop's own (by the names that its
    /// layers give them) that it may not show: its world already shows them as often as it may.
    void Spare(std::function<bool(const Subject&)> spent, std::function<bool(const std::string&)> spentDrawings) {
        m_spent = std::move(spent);
        m_spentDrawings = std::move(spentDrawings);
    }
    bool IsSpent(const Subject& subject) const { return m_spent && m_spent(subject); }
    bool IsSpent(const std::string& drawing) const { return m_spentDrawings && m_spentDrawings(drawing); }

    /// Notes that one of the backdrop's own named drawings is painted.
    void Show(const std::string& drawing) { m_shown.push_back(drawing); }
    /// The backdrop's own named drawings painted, in order.
    const std::vector<std::string>& shown() const { return m_shown; }

    /// The largest share of the figure, or of another, that their overlap takes: with the hero and friends where it
    /// would hide them, and with any figure if it `minds` company.
    float Crowding(const Figure& figure, bool minds) const;

private:
    const Cast& m_cast;
    Canvas& m_canvas;
    const Subjects& m_subjects;
    FigurePainter m_painter;
    engine::Random m_random;
    int m_accent;
    float m_dressing;
    std::function<bool(const Subject&)> m_spent;
    std::function<bool(const std::string&)> m_spentDrawings;
    std::vector<std::string> m_shown;
    std::vector<Figure> m_featured;
    std::vector<Figure> m_waiting;
    std::vector<Figure> m_painted;
};

/// One step in painting a backdrop.
using Layer = std::function<void(Composition&)>;

} // namespace content
