#pragma once

#include "content/pictures/PictureComposer.h"
#include "engine/core/Bitmap.h"

#include <array>
#include <optional>

namespace content {

/// What the builder keeps of a picture to tell whether a player would take another of its world for it.
struct Likeness {
    static constexpr int GRID = 12;

    /// The mean colour (0 to 255) of each cell of a grid laid over the picture, row by row from the top.
    std::array<engine::Vec3, GRID * GRID> cells{};
    /// The drawing of the hero, by its set and figure, and its box in shares of the picture, y down.
    MainSubject hero;
    engine::Rect heroBox;
    /// The backdrop painted.
    std::string backdrop;

    Likeness() = default;
    Likeness(const engine::Bitmap& picture, const PictureContents& contents);
};

/// How much two pictures differ at a glance, from 0 to 255: the mean over the grid's cells of the largest difference
/// in a channel. A picture's mirror image is the same picture to a player, so the lesser of the two counts.
float GridDifference(const Likeness& a, const Likeness& b);

/// Whether two sets' drawings of a figure are one drawing to a player: those of one set, or of a set and its flat
/// finish (a set named like another with "-flat" after it), which draws the same lines in flat colours.
bool IsOneDrawing(const MainSubject& a, const MainSubject& b);

/// The share in common (as `HeroSameness` measures it) from which a hero of `hero` in the backdrop `backdrop` would
/// make a near-copy of a picture that shows `seen` in `seenIn`, if it could: the same figure of any set in the same
/// backdrop, or one drawing anywhere. A scene like it that another backdrop paints is known only once painted.
std::optional<float> NearCopyBound(const MainSubject& seen, const std::string& seenIn, const MainSubject& hero,
                                   const std::string& backdrop);

/// Why a player would take two pictures for one, or nothing when they look different:
/// - the same scene with small changes, whatever it shows: they differ by less than `SAME_SCENE` on the grid;
/// - the same figure of any set in about the same place and size (`SAME_PLACE_IN_SCENE`) in the same backdrop, or in
///   scenes that differ by less than `LIKE_SCENE` on the grid;
/// - one drawing (`IsOneDrawing`) in about the same place and size (`SAME_PLACE`), whatever surrounds it.
std::optional<std::string> FindNearCopy(const Likeness& a, const Likeness& b);

/// Below this `GridDifference`, two pictures are one scene with small changes: friends moved, a prop more or less.
inline constexpr float SAME_SCENE = 16;
/// Below this, two scenes have the same light and lie, though another backdrop or palette paints them.
inline constexpr float LIKE_SCENE = 42;

} // namespace content
