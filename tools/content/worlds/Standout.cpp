#include "content/worlds/Standout.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace content {

using namespace engine;

namespace {

/// The cells, this many to the picture's side.
constexpr int CELLS = 48;
/// The faint rim that the painter draws around a hero is this share of the picture's side wide, at most: what
/// surrounds a figure lies beyond it.
constexpr float RIM = 1.0f / 192;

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

/// For each pixel of a window, about how many pixels away the nearest pixel where `inside` is false lies, up to
/// `limit`.
std::vector<int> DistancesOut(const std::vector<bool>& inside, Vec2i size, int limit) {
    std::vector<int> distance(inside.size());
    for (std::size_t i = 0; i < inside.size(); ++i)
        distance[i] = inside[i] ? limit : 0;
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

/// The mean of colours and how far they spread about it.
struct Tally {
    Vec3 sum{0};
    float squares = 0;
    float count = 0;

    void Add(Vec3 color) {
        sum += color;
        squares += glm::dot(color, color);
        ++count;
    }
    void Add(const Tally& other) {
        sum += other.sum;
        squares += other.squares;
        count += other.count;
    }
    Vec3 mean() const { return sum / count; }
    float variance() const { return std::max(0.0f, squares / count - glm::dot(mean(), mean())); }
};

} // namespace

Standout MeasureStandout(const Bitmap& picture, const std::vector<bool>& figure) {
    const int cell = std::max(4, picture.width / CELLS);
    const int rim = std::max(1, static_cast<int>(std::ceil(RIM * static_cast<float>(picture.width))));
    const int reach = rim + cell / 2;
    // Only the figure's box and what surrounds it are measured.
    Vec2i low(picture.width, picture.height);
    Vec2i high(-1);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (figure[static_cast<std::size_t>(y) * picture.width + x]) {
                low = glm::min(low, Vec2i(x, y));
                high = glm::max(high, Vec2i(x, y));
            }
    if (high.x < 0)
        return {};
    low = glm::max(low - reach - 1, Vec2i(0));
    high = glm::min(high + reach + 1, picture.size() - 1);
    const Vec2i size = high - low + 1;
    std::vector<bool> inside(static_cast<std::size_t>(size.x) * size.y);
    std::vector<bool> outside(inside.size());
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const bool covered = figure[static_cast<std::size_t>(y + low.y) * picture.width + x + low.x];
            inside[static_cast<std::size_t>(y) * size.x + x] = covered;
            outside[static_cast<std::size_t>(y) * size.x + x] = !covered;
        }
    const std::vector<int> depth = DistancesOut(inside, size, reach + 1);
    const std::vector<int> distance = DistancesOut(outside, size, reach + 1);

    // Each cell tallies the band within the outline and the band beyond it, each leaving out the rim and the
    // drawing's own line along the outline, and the figure's body. The cells lie on the picture's own grid, so that
    // where the figure's box begins changes none of them.
    const Vec2i cells = (picture.size() + cell - 1) / cell;
    std::vector<Tally> within(static_cast<std::size_t>(cells.x) * cells.y);
    std::vector<Tally> beyond(within.size());
    std::vector<Tally> body(within.size());
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * size.x + x;
            const bool inBand = depth[i] > rim && depth[i] <= reach;
            const bool beyondBand = distance[i] > rim && distance[i] <= reach;
            // The outermost pixel of the figure is blended with what lies beyond it.
            const bool inBody = depth[i] > 1;
            if (!beyondBand && !inBody)
                continue;
            const Vec3 color = ToLab(picture.at(x + low.x, y + low.y));
            const std::size_t at = static_cast<std::size_t>((y + low.y) / cell) * cells.x + (x + low.x) / cell;
            if (inBand)
                within[at].Add(color);
            if (beyondBand)
                beyond[at].Add(color);
            if (inBody)
                body[at].Add(color);
        }

    // A cell's band within the outline is compared with the band beyond it in that cell and the cells around it, as
    // the outline may run along the edge of a cell. A cell that holds only a sliver of either side says little.
    const auto sliver = static_cast<float>(cell);
    float crossed = 0;
    float clear = 0;
    for (int y = 0; y < cells.y; ++y)
        for (int x = 0; x < cells.x; ++x) {
            const Tally& inner = within[static_cast<std::size_t>(y) * cells.x + x];
            if (inner.count < sliver)
                continue;
            Tally outer;
            for (int dy = std::max(0, y - 1); dy <= std::min(cells.y - 1, y + 1); ++dy)
                for (int dx = std::max(0, x - 1); dx <= std::min(cells.x - 1, x + 1); ++dx)
                    outer.Add(beyond[static_cast<std::size_t>(dy) * cells.x + dx]);
            if (outer.count < sliver)
                continue;
            ++crossed;
            const float step = glm::distance(inner.mean(), outer.mean());
            clear += static_cast<float>(step >= Standout::MIN_STEP && step >= std::sqrt(outer.variance()));
        }
    Standout standout;
    standout.outline = crossed == 0 ? 0 : clear / crossed;

    // How far the cells' colours spread about the figure's, and how far each cell's spread about its own.
    const auto full = [&](const Tally& each) { return each.count >= static_cast<float>(cell * cell) / 2; };
    Tally whole;
    for (const Tally& each : body)
        if (full(each))
            whole.Add(each);
    if (whole.count == 0)
        return standout;
    float between = 0;
    float grain = 0;
    for (const Tally& each : body)
        if (full(each)) {
            const Vec3 offset = each.mean() - whole.mean();
            between += each.count * glm::dot(offset, offset);
            grain += each.count * each.variance();
        }
    standout.features = std::sqrt(between / whole.count);
    standout.grain = std::sqrt(grain / whole.count);
    return standout;
}

std::string DescribeStandout(const Standout& standout) {
    return fmt::format("{:.0f}% of its outline is clear, and its parts differ by {:.1f} under a grain of {:.1f}",
                       100 * standout.outline, standout.features, standout.grain);
}

} // namespace content
