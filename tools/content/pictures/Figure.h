#pragma once

#include "content/pictures/art/Subjects.h"

namespace content {

/// What holds a figure up, which decides how it is anchored and what it casts.
enum class Footing {
    /// Anchored at its feet, with a contact shadow.
    GROUND,
    /// Anchored at its feet, without a shadow: grass, and what is far away.
    ROOTS,
    /// Anchored at its waterline, with ripples and a reflection.
    WATER,
    /// Anchored at its middle, with a drop shadow.
    TABLE,
    /// Anchored at its middle.
    AIR,
};

/// A subject in its place on the frame.
struct Figure {
    const Subject* subject = nullptr;
    /// The painted part of the subject's box.
    engine::Rect bounds;
    /// Below this the drawing is a plate of its own, which is left out.
    float plate = ART_SIZE + 1;
    Look look;
    Footing footing = Footing::AIR;
    engine::Vec2 anchor{0};
    /// The longer side of what is painted.
    float size = 10;
    float turn = 0;
    float opacity = 1;
    bool mirrored = false;
    /// The hero and its friends, whom nothing may hide.
    bool featured = false;
    /// Put in its place on its own, as a badge, a window or a rug is, rather than scattered: a player knows it again.
    bool landmark = false;
    const Subject* hat = nullptr;
    /// A tile that covers the figure, as leaves do a clipped hedge.
    const Subject* cover = nullptr;

    bool onFeet() const { return footing != Footing::TABLE && footing != Footing::AIR; }
    float scale() const { return size / std::max(bounds.width(), bounds.height()); }
    engine::Vec2 extent() const { return bounds.size() * scale(); }
    engine::Rect box() const {
        return engine::Rect::FromCenter(anchor - engine::Vec2(0, onFeet() ? extent().y / 2 : 0), extent());
    }
};

} // namespace content
