#include "content/worlds/Fairness.h"

#include "content/worlds/BoardGeometry.h"

namespace content {

using namespace engine;
using namespace puzzle;

namespace {

/// A cell is sampled on a finer grid of this many rings about its centre, scaled down to fit inside it.
constexpr int SAMPLE_RINGS = 3;
constexpr float SAMPLE_SCALE = 0.14f;
/// Each sample is the mean of a small square, so that specks too fine to see on the palette do not count.
constexpr std::array BLUR_OFFSETS{-4.0f, 0.0f, 4.0f};

/// A piece is blank unless this share of it differs this much from its mean colour.
constexpr float MIN_DETAIL_SHARE = 0.06f;
constexpr float DETAIL_CONTRAST = 24;
/// A piece is blank, too, unless this share of the spots on it lie on an edge: where the colour changes by more
/// than `EDGE_CONTRAST` over `EDGE_REACH` pixels. A smooth gradient has spread, but nothing that places it.
constexpr float MIN_EDGE_SHARE = 0.02f;
constexpr int EDGE_CONTRAST = 16;
constexpr float EDGE_REACH = 2;
/// The spots looked at for edges, in pixels apart, inside the circle that fills this share of a cell's height. Not
/// a whole number, so that a line a pixel thin falls under some of them.
constexpr float EDGE_STEP = 1.5f;
constexpr float EDGE_AREA = 0.9f;
/// Two pieces look alike when they differ by less than this on average.
constexpr float MIN_MEAN_DIFFERENCE = 20;

float Difference(Vec3 a, Vec3 b) {
    const Vec3 gap = glm::abs(a - b);
    return std::max({gap.r, gap.g, gap.b});
}

Vec3 Sample(const Bitmap& picture, const ImageProperties& image, Vec2 point) {
    Vec3 sum(0);
    for (const float dx : BLUR_OFFSETS) {
        for (const float dy : BLUR_OFFSETS) {
            const Color32 pixel = GetPixelAt(picture, image, point + Vec2(dx, dy));
            sum += Vec3(pixel.r, pixel.g, pixel.b);
        }
    }
    return sum / float{BLUR_OFFSETS.size() * BLUR_OFFSETS.size()};
}

} // namespace

Fairness::Fairness(const LevelProperties& level, const Bitmap& picture)
    : m_board(level.board), m_samples(static_cast<std::size_t>(m_board.width() * m_board.height())),
      m_edges(m_samples.size()) {
    const auto spots = HexGrid::GetSpiral({0, 0}, SAMPLE_RINGS, HexGrid::CONCENTRIC);
    // The board's units in one pixel of the picture.
    const float pixel = level.image.size.x / static_cast<float>(picture.width);
    const float radius = HexGrid::CELL_HEIGHT * EDGE_AREA / 2;
    const float step = std::max(EDGE_STEP * pixel, radius / 24);
    for (const Vec2i& cell : m_board.GetCells()) {
        const Vec2 center = HexGrid::GetCenteredPixelPosition(cell, m_board.size());
        const int index = cell.x + m_board.width() * cell.y;
        for (const Vec2i& spot : spots) {
            const Vec2 point = center + HexGrid::GetPixelPosition(spot) * SAMPLE_SCALE;
            m_samples[index].push_back(Sample(picture, level.image, point));
        }
        Edges& edges = m_edges[index];
        for (float dy = -radius; dy <= radius; dy += step) {
            for (float dx = -radius; dx <= radius; dx += step) {
                if (dx * dx + dy * dy > radius * radius)
                    continue;
                const Vec2 point = center + Vec2(dx, dy);
                const Color32 here = GetPixelAt(picture, level.image, point);
                const auto differs = [&](Vec2 reach) {
                    const Color32 there = GetPixelAt(picture, level.image, point + reach * pixel);
                    return std::max({std::abs(here.r - there.r), std::abs(here.g - there.g),
                                     std::abs(here.b - there.b)}) > EDGE_CONTRAST;
                };
                edges.spots += 1;
                edges.onEdge += static_cast<float>(differs({EDGE_REACH, 0}) || differs({0, EDGE_REACH}));
            }
        }
    }
}

float Fairness::EdgeShare(const Cells& piece) const {
    Edges sum;
    for (const Vec2i& cell : piece) {
        const Edges& edges = m_edges[static_cast<std::size_t>(cell.x + m_board.width() * cell.y)];
        sum.spots += edges.spots;
        sum.onEdge += edges.onEdge;
    }
    return sum.spots > 0 ? sum.onEdge / sum.spots : 0;
}

bool Fairness::IsFair(std::vector<Cells> pieces) const {
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
        // In this order the cells of two pieces of one shape correspond.
        std::ranges::sort(*piece, {}, [](Vec2i cell) { return std::pair(cell.x, cell.y); });
        if (!std::ranges::all_of(*piece, [&](Vec2i cell) { return m_board.IsPlayable(cell); }) || IsBlank(*piece))
            return false;
        if (std::any_of(pieces.begin(), piece, [&](const Cells& other) { return AreTwins(*piece, other); }))
            return false;
    }
    return true;
}

bool Fairness::IsBlank(const Cells& piece) const {
    Vec3 sum(0);
    float count = 0;
    for (const Vec2i& cell : piece) {
        for (const Vec3& color : GetSamples(cell)) {
            sum += color;
            ++count;
        }
    }
    const auto standsOut = [mean = sum / count](Vec3 color) { return Difference(color, mean) > DETAIL_CONTRAST; };
    float detail = 0;
    for (const Vec2i& cell : piece)
        detail += static_cast<float>(std::ranges::count_if(GetSamples(cell), standsOut));
    return detail < MIN_DETAIL_SHARE * count || EdgeShare(piece) < MIN_EDGE_SHARE;
}

bool Fairness::AreTwins(const Cells& a, const Cells& b) const {
    const auto correspond = [&](Vec2i cellA, Vec2i cellB) {
        return HexGrid::SubtractOffset(cellA, a.front()) == HexGrid::SubtractOffset(cellB, b.front());
    };
    if (!std::ranges::equal(a, b, correspond))
        return false;
    float difference = 0;
    float count = 0;
    for (std::size_t cell = 0; cell < a.size(); ++cell) {
        for (std::size_t spot = 0; spot < GetSamples(a[cell]).size(); ++spot, ++count)
            difference += Difference(GetSamples(a[cell])[spot], GetSamples(b[cell])[spot]);
    }
    return difference < MIN_MEAN_DIFFERENCE * count;
}

std::optional<std::size_t> FindBlankPiece(const LevelProperties& level, const Bitmap& picture) {
    const Fairness fairness(level, picture);
    for (std::size_t index = 0; index < level.pieces.size(); ++index) {
        const PieceProperties& piece = level.pieces[index];
        const Fairness::Cells cells = piece.GetCellsAt(piece.board);
        const bool onBoard = std::ranges::all_of(cells, [&](Vec2i cell) { return level.board.IsPlayable(cell); });
        if (onBoard && fairness.IsBlank(cells))
            return index;
    }
    return std::nullopt;
}

} // namespace content
