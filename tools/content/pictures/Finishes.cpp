/*
 * Repaints a composed picture pixel by pixel in one of four styles, which FindFinish picks by
 * name. Each style gives Repaint a function from the middle of a pixel to its new colour, and that
 * function samples the untouched original through ColorAt and Edge. Lengths are multiples of Unit,
 * so the strokes grow with the picture. Watercolor and Glass fill a Noise grid from the generator
 * before painting, so their result depends on how far the generator has run; Print and Faded leave
 * it alone.
 */
#include "content/pictures/Finishes.h"

#include "content/pictures/Fields.h"

#include <map>

namespace content {

using namespace engine;

namespace {

// Points beyond the border take the nearest border pixel, so shifted samples need no check of
// their own: with a width of 768, x = -3.2 reads column 0 and x = 770 reads column 767. The
// picture must have at least one pixel.
Vec3 ColorAt(const Bitmap& picture, Vec2 point) {
    const Color32 pixel = picture.at(std::clamp(static_cast<int>(point.x), 0, picture.width - 1),
                                     std::clamp(static_cast<int>(point.y), 0, picture.height - 1));
    return Vec3(pixel.r, pixel.g, pixel.b) / 255.0f;
}

// The weights add up to 1, so a grey keeps its value.
float Brightness(Vec3 color) {
    return glm::dot(color, Vec3(0.3f, 0.59f, 0.11f));
}

/// How sharply the colour changes around a point.
float Edge(const Bitmap& picture, Vec2 point, float reach) {
    // Opposite samples are subtracted, so a flat area gives 0, and an upright border between black
    // and white gives the square root of 3, about 1.73.
    const Vec3 across = ColorAt(picture, point + Vec2(reach, 0)) - ColorAt(picture, point - Vec2(reach, 0));
    const Vec3 down = ColorAt(picture, point + Vec2(0, reach)) - ColorAt(picture, point - Vec2(0, reach));
    return std::sqrt(glm::dot(across, across) + glm::dot(down, down));
}

/// A picture of the same size whose colours `shade` gives for the middle of each pixel.
template <typename Shade>
Bitmap Repaint(const Bitmap& picture, Shade shade) {
    Bitmap result(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Shades may leave the range from 0 to 1, so they are clamped before they become
            // bytes, which could not hold them. The fraction is cut off: 0.5 gives 127.
            const glm::u8vec3 color(glm::clamp(shade(Vec2(x, y) + 0.5f), 0.0f, 1.0f) * 255.0f);
            result.at(x, y) = {color.r, color.g, color.b, 255};
        }
    }
    return result;
}

/// Three channels of random values from -1 to 1 on a repeating grid.
class Noise {
public:
    explicit Noise(Random& random) {
        // Braces fix the order of the three draws from left to right, so the same seed gives the
        // same grid with any compiler.
        for (Vec3& value : m_values)
            value = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    }

    // The mask wraps because SIDE is a power of two: cell 64 reads 0, and cell -1 reads 63.
    Vec3 At(Vec2i cell) const { return m_values[(cell.y & (SIDE - 1)) * SIDE + (cell.x & (SIDE - 1))]; }
    Vec3 Smooth(Vec2 point) const {
        // The conversion cuts towards zero, so coordinates must not be negative, or the shares
        // would be negative too.
        const Vec2i cell(point);
        const Vec2 share = point - Vec2(cell);
        return glm::mix(glm::mix(At(cell), At(cell + Vec2i(1, 0)), share.x),
                        glm::mix(At(cell + Vec2i(0, 1)), At(cell + 1), share.x), share.y);
    }

private:
    static constexpr int SIDE = 64;
    std::array<Vec3, std::size_t{SIDE} * SIDE> m_values;
};

// A hundredth of the width: 7.68 pixels in a picture 768 wide.
float Unit(const Bitmap& picture) {
    return static_cast<float>(picture.width) / 100;
}

/// Wavering outlines, pigment that gathers at edges and in blotches, and paper showing through.
Bitmap Watercolor(const Bitmap& picture, Random& random) {
    const Noise noise(random);
    const float unit = Unit(picture);
    return Repaint(picture, [&](Vec2 point) {
        const Vec3 fine = noise.Smooth(point / (1.1f * unit));
        // Fine noise bends the broad blotches by at most 0.12 of a cell; the added 1 keeps the
        // point positive, as Smooth needs.
        const Vec3 broad = noise.Smooth(point / (7 * unit) + Vec2(fine) * 0.12f + 1.0f);
        // Moves the sample by at most 0.64 units along each axis, about 5 pixels at a width of
        // 768, which makes outlines waver.
        const Vec2 source = point + (Vec2(fine) * 0.24f + Vec2(broad) * 0.4f) * unit;
        const Vec3 color = glm::mix(ColorAt(picture, source), Vec3(1, 0.98f, 0.94f), 0.2f);
        const float bloom = glm::smoothstep(0.1f, 0.2f, broad.x) * 0.16f;
        const float edge = std::min(Edge(picture, source, 0.25f * unit) * 2.2f, 0.9f);
        const float pigment = broad.z * 0.42f + fine.z * 0.12f - bloom + edge;
        // Pigment above 0 darkens and below 0 lightens, middle tones most: a channel of 0.5 with
        // pigment 0.9 becomes 0.5 - 0.25 * 0.9 = 0.275, while 1 stays 1.
        return color - (color - color * color) * pigment;
    });
}

/// Panes of uneven brightness, with lead between them and along the picture's own outlines.
Bitmap Glass(const Bitmap& picture, Random& random) {
    const Noise noise(random);
    const float unit = Unit(picture);
    const float paneSize = 9 * unit;
    return Repaint(picture, [&](Vec2 point) {
        const Vec2 place = point / paneSize;
        Vec2 gaps(9);
        Vec3 pane(0);
        for (int i = 0; i < 9; ++i) {
            const Vec2i cell = Vec2i(place) + Vec2i(i % 3 - 1, i / 3 - 1);
            // A pane's centre strays at most 0.38 from the middle of its cell along each axis, so
            // it stays inside the cell.
            const float gap = glm::distance(place, Vec2(cell) + 0.5f + Vec2(noise.At(cell)) * 0.38f);
            if (gap < gaps.x)
                pane = noise.At(cell);
            // Keeps the nearest and second nearest distances, after the test above has used the
            // old nearest. From (0.4, 0.7), a gap of 0.3 gives (0.3, 0.4), a gap of 0.5 gives
            // (0.4, 0.5), and 0.9 changes nothing.
            gaps = {std::min(gap, gaps.x), std::clamp(gap, gaps.x, gaps.y)};
        }
        const Vec3 color = ColorAt(picture, point);
        const Vec3 vivid = glm::mix(Vec3(Brightness(color)), color, 1.3f) + pane * 0.04f;
        // The two distances are equal on the border between panes, so a small difference means
        // lead. It covers at most 0.7 there, but can cover the picture's own outlines fully.
        const float lead = std::max(0.7f * (1 - glm::smoothstep(0.025f, 0.055f, gaps.y - gaps.x)),
                                    glm::smoothstep(0.16f, 0.4f, Edge(picture, point, 0.22f * unit)));
        return glm::mix(vivid * (1.14f + pane.z * 0.1f - gaps.x * 0.25f), Vec3(0.12f, 0.1f, 0.18f), lead);
    });
}

/// Loud colours inside black outlines, like a comic.
Bitmap Print(const Bitmap& picture, Random&) {
    const float unit = Unit(picture);
    return Repaint(picture, [&](Vec2 point) {
        const Vec3 color = ColorAt(picture, point);
        const float outline = glm::smoothstep(0.25f, 0.5f, Edge(picture, point, 0.22f * unit));
        // A share above 1 pushes the colour away from its grey, which makes it louder.
        return glm::mix(glm::mix(Vec3(Brightness(color)), color, 1.25f), Vec3(0.1f, 0.07f, 0.16f), outline);
    });
}

/// An old photograph: browned, and darker towards the corners.
Bitmap Faded(const Bitmap& picture, Random&) {
    const Vec2 middle = Vec2(picture.size()) / 2.0f;
    return Repaint(picture, [&](Vec2 point) {
        const Vec3 color = ColorAt(picture, point);
        const Vec3 sepia = glm::mix(Vec3(0.2f, 0.1f, 0.05f), Vec3(1.05f, 0.95f, 0.76f), Brightness(color));
        // The squared offset is 0 in the middle, 1 halfway along a side and 2 in a corner, so the
        // light falls from 1.12 through 1 to 0.88.
        const Vec2 offset = point / middle - 1.0f;
        return glm::mix(color, sepia, 0.36f) * (1.12f - 0.12f * glm::dot(offset, offset));
    });
}

} // namespace

Finish FindFinish(const std::string& name) {
    const std::map<std::string, Finish> finishes{
        {"watercolor", Watercolor}, {"glass", Glass}, {"print", Print}, {"faded", Faded}};
    return Lookup(finishes, name, "finish");
}

} // namespace content
