#pragma once

#include "content/pictures/art/ArtSet.h"
#include "content/pictures/art/Look.h"
#include "content/pictures/art/Sprites.h"
#include "engine/core/Math.h"

#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace content {

/// Where a subject belongs. Anything at all may lie on a table or a pattern.
enum class Habitat { STANDS, FLOATS, CRAWLS, SWIMS, FLIES, LIES };

/// Throws for an unknown name.
Habitat ParseHabitat(const std::string& name);

/// A drawing, and what the composer has to know in order to place it sensibly.
struct Subject {
    /// Where a hat sits, in the drawing's box.
    struct Head {
        engine::Vec2 top;
        float width = 0;
        float turn = 0;
    };

    std::string name;
    std::string markup;
    /// The picture set that it is drawn from.
    int set = 0;
    /// The drawing that a player sees in it, whatever it wears or holds: the same in another pose is the same figure.
    std::string figure;
    std::set<Habitat> habitats;
    /// From 1 (a beetle) to 9 (a tower).
    float size = 4;
    /// The share of its height that is under water when it floats.
    float draft = 0.07f;
    /// It looks right in any hue.
    bool colorful = false;
    /// It gives light of its own.
    bool glows = false;
    /// It bears writing, so it is never mirrored.
    bool lettered = false;
    /// An animal or a person, which may come as a pair or with its young.
    bool living = false;
    std::vector<Coat> coats;
    std::optional<Head> head;
    /// The sets that draw it seen from above, which would stand it on its tail: they do not draw it.
    std::set<int> fromAbove;

    bool Suits(Habitat habitat) const { return habitat == Habitat::LIES || habitats.contains(habitat); }
};

using SubjectList = std::vector<const Subject*>;

/// The table of subjects. A drawing that it does not list is a subject that can only lie, or be scenery.
class Subjects {
public:
    Subjects(const ArtSet& art, const Palette& anyPalette) : m_art(art), m_palette(anyPalette) {}

    void Describe(const engine::Json& table);

    /// Throws for an unknown name. May be called from any thread.
    SubjectList Find(const std::vector<std::string>& names) const;

    /// The same subject drawn from another set. The first set's drawing stands in for one that the set lacks.
    /// May be called from any thread.
    const Subject& InSet(const Subject& subject, int set) const;

    /// What is measured of a drawing as its set draws it, on first use, since that takes a rendering.
    struct Shape {
        /// The painted part of its box, y down, less the plate it stands on.
        engine::Rect bounds;
        /// The top of a plate of its own that the drawing stands on, a hard-edged band of water or ground as wide as
        /// the drawing, which the painter leaves out. Beyond the box when it has none.
        float plate = ART_SIZE + 1;
        /// Where a hat sits on this set's drawing: given for the first set, found on the others' own drawings.
        std::optional<Subject::Head> head;
    };

    /// May be called from any thread.
    const Shape& Measure(const Subject& subject) const;
    engine::Rect Bounds(const Subject& subject) const { return Measure(subject).bounds; }

private:
    Subject& Entry(const std::string& name) const;
    Shape MeasureNow(const Subject& subject) const;

    const ArtSet& m_art;
    const Palette& m_palette;
    mutable std::mutex m_mutex;
    mutable std::map<std::string, Subject> m_subjects;
    mutable std::map<std::pair<int, std::string>, Subject> m_variants;
    mutable std::map<const Subject*, Shape> m_shapes;
};

} // namespace content
