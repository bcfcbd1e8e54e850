#include "content/worlds/Standout.h"

#include <array>

namespace content {

using namespace engine;

namespace {

/// What surrounds a figure lies beyond the faint rim that the painter draws around a hero, and within this share of
/// the picture's size from its outline.
constexpr int RIM = 4;
constexpr float REACH = 0.04f;

/// A colour in CIELAB, where distances match how different colours look.
Vec3 ToLab(Color32 pixel) {
    static const std::array<float, 256> LINEAR = [] {
        std::array<float, 256> table{};
        for (std::size_t channel = 0; channel < table.size(); ++channel) {
            const float value = static_cast<float>(channel) / 255;
            table[channel] = value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
        }
        return table;
    }();
    const Vec3 rgb(LINEAR[pixel.r], LINEAR[pixel.g], LINEAR[pixel.b]);
    const Vec3 xyz(glm::dot(rgb, Vec3(0.4124f, 0.3576f, 0.1805f)) / 0.9505f,
                   glm::dot(rgb, Vec3(0.2126f, 0.7152f, 0.0722f)),
                   glm::dot(rgb, Vec3(0.0193f, 0.1192f, 0.9505f)) / 1.089f);
    const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };
    return {116 * f(xyz.y) - 16, 500 * (f(xyz.x) - f(xyz.y)), 200 * (f(xyz.y) - f(xyz.z))};
}

/// The box of pixels, x and y from `min` up to but not including `max`, that holds every pixel of the figure and
/// those within `reach` of it. Empty when the figure covers no pixel.
struct Window {
    Vec2i min;
    Vec2i max;

    Window(const std::vector<bool>& figure, Vec2i size, int reach) : min(size), max(0) {
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                if (figure[static_cast<std::size_t>(y) * size.x + x]) {
                    min = glm::min(min, Vec2i(x, y));
                    max = glm::max(max, Vec2i(x + 1, y + 1));
                }
        if (!empty()) {
            min = glm::max(min - reach, Vec2i(0));
            max = glm::min(max + reach, size);
        }
    }

    bool empty() const { return max.x <= min.x; }
    Vec2i size() const { return max - min; }
};

/// Remembers the colours converted lately: a figure and what surrounds it repeat few colours over many pixels.
class LabCache {
public:
    Vec3 operator()(Color32 pixel) {
        const std::uint32_t key = static_cast<std::uint32_t>(pixel.r) << 16 | pixel.g << 8 | pixel.b;
        Entry& entry = m_entries[(key * 2654435761u) >> (32 - BITS)];
        if (entry.key != key)
            entry = {key, ToLab(pixel)};
        return entry.lab;
    }

private:
    static constexpr int BITS = 12;
    struct Entry {
        /// Never that of a colour.
        std::uint32_t key = ~0u;
        Vec3 lab{};
    };
    std::vector<Entry> m_entries = std::vector<Entry>(std::size_t{1} << BITS);
};

/// For each pixel of the window, about how many pixels away the nearest pixel of the figure lies, up to `limit`.
/// Nothing beyond the window is nearer than that, and no pixel of the figure lies beyond it.
std::vector<int> DistancesTo(const std::vector<bool>& figure, Vec2i pictureSize, const Window& window, int limit) {
    const Vec2i size = window.size();
    std::vector<int> distance(static_cast<std::size_t>(size.x) * size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const std::size_t pixel = static_cast<std::size_t>(window.min.y + y) * pictureSize.x + window.min.x + x;
            distance[static_cast<std::size_t>(y) * size.x + x] = figure[pixel] ? 0 : limit;
        }
    const auto at = [&](int x, int y) -> int& { return distance[static_cast<std::size_t>(y) * size.x + x]; };
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            if (x > 0)
                at(x, y) = std::min(at(x, y), at(x - 1, y) + 1);
            if (y > 0)
                at(x, y) = std::min(at(x, y), at(x, y - 1) + 1);
        }
    for (int y = size.y - 1; y >= 0; --y)
        for (int x = size.x - 1; x >= 0; --x) {
            if (x < size.x - 1)
                at(x, y) = std::min(at(x, y), at(x + 1, y) + 1);
            if (y < size.y - 1)
                at(x, y) = std::min(at(x, y), at(x, y + 1) + 1);
        }
    return distance;
}

} // namespace

float MeasureStandout(const Bitmap& picture, const std::vector<bool>& figure) {
    const int reach = std::max(RIM + 1, static_cast<int>(REACH * static_cast<float>(picture.width)));
    // What lies farther from the figure plays no part, so only the window about it is looked at.
    const Window window(figure, picture.size(), reach);
    if (window.empty())
        return 0;
    const std::vector<int> distance = DistancesTo(figure, picture.size(), window, reach + 1);
    LabCache lab;
    Vec3 inside(0);
    Vec3 around(0);
    float insideCount = 0;
    float aroundCount = 0;
    for (int y = window.min.y, near = 0; y < window.max.y; ++y) {
        for (int x = window.min.x; x < window.max.x; ++x, ++near) {
            const std::size_t i = static_cast<std::size_t>(y) * picture.width + x;
            if (figure[i]) {
                inside += lab(picture.pixels[i]);
                ++insideCount;
            } else if (distance[near] > RIM && distance[near] <= reach) {
                around += lab(picture.pixels[i]);
                ++aroundCount;
            }
        }
    }
    if (insideCount == 0 || aroundCount == 0)
        return 0;
    return glm::distance(inside / insideCount, around / aroundCount);
}

} // namespace content
