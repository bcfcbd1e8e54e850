#pragma once

#include "engine/core/Bitmap.h"

#include <string>
#include <vector>

namespace content {

/// How well a player can make out a figure in a picture, from its pixels. The picture is cut into small cells; each
/// cell that the figure's outline crosses compares the colour just within the outline with that just beyond it, and
/// each cell within the figure compares its colour with the rest of the figure's.
struct Standout {
    /// A cell of the outline is clear when the mean colours on its two sides are this far apart in CIELAB, and
    /// farther than the colours beyond the outline spread about their mean.
    static constexpr float MIN_STEP = 25;

    /// The share, from 0 to 1, of the outline's cells where the figure's colour differs clearly from what lies just
    /// beyond it, and by more than the colours beyond it differ among themselves: a figure of its background's colour,
    /// or one set among things as busy as its own outline, scores low.
    float outline = 0;
    /// How far the mean colours of the figure's cells spread about the figure's own, in CIELAB: how much its parts
    /// differ from one another, which a texture laid over it evens out.
    float features = 100;
    /// How far the figure's colours spread about the mean of each cell, in CIELAB: its texture, and the edges of its
    /// parts.
    float grain = 0;

    /// A hero is lost in its background below the first bound, or below the second under a grain of at least the
    /// third: a texture that evens out the figure's parts. A figure of few parts and no texture has no features to
    /// lose, and one whose parts differ widely keeps them under any grain.
    static constexpr float MIN_OUTLINE = 0.6f;
    static constexpr float MIN_FEATURES = 6;
    static constexpr float MIN_GRAIN = 8.5f;
    bool lost() const { return outline < MIN_OUTLINE || (features < MIN_FEATURES && grain >= MIN_GRAIN); }
};

/// `figure` holds, for each pixel row by row from the top, whether the figure covers it.
Standout MeasureStandout(const engine::Bitmap& picture, const std::vector<bool>& figure);

/// Like "62% of its outline is clear, and its parts differ by 12.5 under a grain of 9.1".
std::string DescribeStandout(const Standout& standout);

} // namespace content
