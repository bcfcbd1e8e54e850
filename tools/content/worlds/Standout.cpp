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

/// For each pixel, about how many pixels away the nearest pixel of the figure lies, up to `limit`.
std::vector<int> DistancesTo(const std::vector<bool>& figure, Vec2i size, int limit) {
    std::vector<int> distance(figure.size());
    for (std::size_t i = 0; i < figure.size(); ++i)
        distance[i] = figure[i] ? 0 : limit;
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
    const std::vector<int> distance = DistancesTo(figure, picture.size(), reach + 1);
    Vec3 inside(0);
    Vec3 around(0);
    float insideCount = 0;
    float aroundCount = 0;
    for (std::size_t i = 0; i < figure.size(); ++i) {
        if (figure[i]) {
            inside += ToLab(picture.pixels[i]);
            ++insideCount;
        } else if (distance[i] > RIM && distance[i] <= reach) {
            around += ToLab(picture.pixels[i]);
            ++aroundCount;
        }
    }
    if (insideCount == 0 || aroundCount == 0)
        return 0;
    return glm::distance(inside / insideCount, around / aroundCount);
}

} // namespace content
