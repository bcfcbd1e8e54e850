#pragma once

#include "content/pictures/Fields.h"
#include "content/pictures/art/Subjects.h"

#include <functional>

namespace content {

class Composition;

/// The part of a backdrop where subjects of one habitat go.
struct Zone {
    std::string name;
    Habitat habitat = Habitat::STANDS;
    /// Where the anchors of the hero's friends may be.
    engine::Rect area;
    /// The heights at which the hero's anchor may be.
    Span heroY;
    Span heroSize;
    /// Set where the backdrop has a fixed place for its hero, such as a vase.
    bool centered = false;
};

/// Lists of subjects by the part they play, which a recipe may fill differently from the backdrop.
using Roles = std::map<std::string, SubjectList>;

/// A kind of scene: its layers from back to front, and where subjects belong in it.
struct Backdrop {
    std::string name;
    std::vector<const Palette*> palettes;
    std::vector<Zone> zones;
    Span friendCount;
    Roles roles;
    std::function<void(Composition&)> paint;

    /// The first zone that suits the subject, if any.
    const Zone* ZoneFor(const Subject& subject) const;
};

/// What backdrops and recipes refer to by name.
struct Stock {
    const ArtSet& art;
    const Subjects& subjects;
    const Palettes& palettes;

    std::vector<const Palette*> FindPalettes(const std::vector<std::string>& names) const;
    /// Replaces the roles for which the object has a key.
    void ReadRoles(Fields& fields, Roles& roles) const;
};

/// `parts` holds the named runs of layers that backdrops share.
Backdrop ParseBackdrop(const std::string& name, const engine::Json& file, const engine::Json& parts,
                       const Stock& stock);

} // namespace content
