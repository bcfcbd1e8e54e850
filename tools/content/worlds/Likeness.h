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

    Likeness() = default;
    Likeness(const engine::Bitmap& picture, const PictureContents& contents);
};

/// How much two pictures differ at a glance, from 0 to 255: the mean over the grid's cells of the largest difference
/// in a channel. A picture's mirror image is the same picture to a player, so the lesser of the two counts.
float GridDifference(const Likeness& a, const Likeness& b);

/// Why a player would take two pictures for one: the same main drawing (one set's drawing of one figure) in about the
/// same place and size, or the same scene with small changes. Nothing when they look different. Two sets draw a
/// figure so differently that a player takes their pictures for two.
std::optional<std::string> FindNearCopy(const Likeness& a, const Likeness& b);

} // namespace content
