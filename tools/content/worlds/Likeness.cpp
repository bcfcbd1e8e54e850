/*
 * Reduces a picture to a coarse grid of mean colours plus its hero and backdrop, then compares two
 * such summaries to find near-copies. The grid catches scenes that look the same as a whole, and
 * the hero's figure, set and box catch the same subject in the same place. The pixels are read
 * only while a summary is built, so comparing many pictures stays cheap.
 */
#include "content/worlds/Likeness.h"

#include "content/pictures/Blocking.h"

#include <fmt/format.h>

namespace content {

using namespace engine;

namespace {

// When `mirrored` is set, only `b` is flipped, left to right: column 0 of `a` meets column 11 of
// `b`.
float CellDifference(const Likeness& a, const Likeness& b, bool mirrored) {
    constexpr int GRID = Likeness::GRID;
    float sum = 0;
    for (int y = 0; y < GRID; ++y) {
        for (int x = 0; x < GRID; ++x) {
            const Vec3 gap = glm::abs(a.cells[y * GRID + x] - b.cells[y * GRID + (mirrored ? GRID - 1 - x : x)]);
            sum += std::max({gap.r, gap.g, gap.b});
        }
    }
    return sum / (GRID * GRID);
}

} // namespace

Likeness::Likeness(const Bitmap& picture, const PictureContents& contents) {
    std::array<float, GRID * GRID> counts{};
    // Every other pixel of every other row is plenty for a mean.
    for (int y = 0; y < picture.height; y += 2) {
        for (int x = 0; x < picture.width; x += 2) {
            const Color32 pixel = picture.at(x, y);
            // The integer division must run from left to right, as it rounds down to a whole row
            // before the row is multiplied by GRID. In a picture of 480 by 480, pixel (100, 250)
            // is in row 6 and column 2, so in cell 74.
            const int cell = y * GRID / picture.height * GRID + x * GRID / picture.width;
            cells[static_cast<std::size_t>(cell)] += Vec3(pixel.r, pixel.g, pixel.b);
            ++counts[static_cast<std::size_t>(cell)];
        }
    }
    // A picture with fewer than 24 pixels to a side can leave cells without a sample; dividing by
    // at least 1 keeps those at zero.
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        cells[cell] /= std::max(counts[cell], 1.0f);
    // The first drawing is taken as the hero. Without drawings, `hero` and `heroBox` keep their
    // defaults.
    if (!contents.drawings.empty()) {
        const PaintedDrawing& hero = contents.drawings.front();
        this->hero = hero.drawing;
        const Vec2 size(picture.size());
        // Shares of the picture's size let heroes be compared between pictures of different
        // resolutions.
        heroBox = {hero.box.min / size, hero.box.max / size};
    }
    backdrop = contents.backdrop;
}

float GridDifference(const Likeness& a, const Likeness& b) {
    return std::min(CellDifference(a, b, false), CellDifference(a, b, true));
}

// Sets "ink" and "ink-flat" both reduce to "ink", so they match if the figure is the same too.
bool IsOneDrawing(const MainSubject& a, const MainSubject& b) {
    const auto design = [](std::string_view set) {
        constexpr std::string_view FLAT = "-flat";
        return set.ends_with(FLAT) ? set.substr(0, set.size() - FLAT.size()) : set;
    };
    return a.figure == b.figure && design(a.set) == design(b.set);
}

// These are the hero rules of FindNearCopy that need no painted picture, so a change to either
// function belongs in both. The backdrop is tested first: one drawing in the same backdrop gets
// SAME_PLACE_IN_SCENE, not SAME_PLACE.
std::optional<float> NearCopyBound(const MainSubject& seen, const std::string& seenIn, const MainSubject& hero,
                                   const std::string& backdrop) {
    if (seen.figure != hero.figure)
        return std::nullopt;
    if (seenIn == backdrop)
        return SAME_PLACE_IN_SCENE;
    if (IsOneDrawing(seen, hero))
        return SAME_PLACE;
    return std::nullopt;
}

// The first rule that matches gives the reason. A difference of 10 is enough whatever the heroes
// are; at 30 the same figure must also share its place; at 50 it takes the same backdrop or one
// drawing as well.
std::optional<std::string> FindNearCopy(const Likeness& a, const Likeness& b) {
    const float difference = GridDifference(a, b);
    if (difference < SAME_SCENE)
        return fmt::format("the same scene with small changes (they differ by {:.1f} of 255)", difference);
    // Every rule below relies on both heroes being the same figure and does not test it again.
    if (a.hero.figure != b.hero.figure)
        return std::nullopt;
    const float sameness = HeroSameness(a.heroBox, b.heroBox);
    const std::string heroes =
        a.hero == b.hero ? fmt::format("{}/{}", a.hero.set, a.hero.figure)
                         : fmt::format("{}/{} and {}/{}", a.hero.set, a.hero.figure, b.hero.set, b.hero.figure);
    const std::string place = fmt::format("in about the same place and size ({:.0f}% in common)", sameness * 100);
    if (a.backdrop == b.backdrop && sameness >= SAME_PLACE_IN_SCENE)
        return fmt::format("{} {} in the same backdrop, the {}", heroes, place, a.backdrop);
    if (difference < LIKE_SCENE && sameness >= SAME_PLACE_IN_SCENE)
        return fmt::format("{} {} in a scene like it (they differ by {:.1f} of 255)", heroes, place, difference);
    // Heroes that are not equal but still one drawing differ only in the flat finish of their
    // sets, hence the extra words.
    if (IsOneDrawing(a.hero, b.hero) && sameness >= SAME_PLACE)
        return fmt::format("{}{} {}", heroes, a.hero == b.hero ? "" : ", one drawing in two finishes,", place);
    return std::nullopt;
}

} // namespace content
