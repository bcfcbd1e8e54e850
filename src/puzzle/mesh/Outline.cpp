/*
 * Finds the sides of a piece's cells that have no neighbour in the piece and turns each into an
 * edge with the geometry of a band along it. TraceOutline tests the neighbours and MakeEdge places
 * the corners. Border and picture meshes are both built on these edges, so a change here moves
 * both.
 */
#include "puzzle/mesh/Outline.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace puzzle {

using namespace engine;

namespace {

using OpenSides = std::array<bool, HexGrid::DIRECTIONS>;

// Good for directions from -6 upwards: -1 becomes 5 and 6 becomes 0.
constexpr int Wrap(int direction) {
    return (direction + HexGrid::DIRECTIONS) % HexGrid::DIRECTIONS;
}

OutlineEdge MakeEdge(Vec2 center, int direction, const OpenSides& open, float width) {
    // A negative width gives a radius beyond the corners, which puts the band outside the cell.
    const float innerRadius = HexGrid::CELL_WIDTH / 2 - width;
    const Vec2 a = center + GetCorner(direction - 1);
    const Vec2 b = center + GetCorner(direction);
    const Vec2 radialA = center + GetCorner(direction - 1, innerRadius);
    const Vec2 radialB = center + GetCorner(direction, innerRadius);
    // If the next side round the cell is open too, the outline turns on this cell and the band
    // ends on the corner's radius. Otherwise the inner side is drawn parallel to the edge: with
    // radius 10, width 2 and direction 1, a concave `a` at (10, 0) gets its inner end at about (9,
    // -1.73).
    const bool convexA = open[Wrap(direction - 1)];
    const bool convexB = open[Wrap(direction + 1)];
    // At a concave corner the band runs on to the side shared with the piece's next cell.
    return {.cellCenter = center,
            .direction = direction,
            .a = {a, convexA ? radialA : radialB + (a - b), convexA},
            .b = {b, convexB ? radialB : radialA + (b - a), convexB},
            .innerMiddle = (radialA + radialB) / 2.0f};
}

} // namespace

Vec2 GetCorner(int corner, float radius) {
    constexpr float SINE = std::numbers::sqrt3_v<float> / 2;
    static constexpr std::array<Vec2, HexGrid::DIRECTIONS> CORNERS{
        {{1, 0}, {0.5f, SINE}, {-0.5f, SINE}, {-1, 0}, {-0.5f, -SINE}, {0.5f, -SINE}}};
    return CORNERS[Wrap(corner)] * radius;
}

std::vector<OutlineEdge> TraceOutline(const PieceProperties& piece, float width) {
    const auto& cells = piece.tileOffsets;
    // The parity of the palette column selects the neighbour offsets and the pixel positions
    // alike; the picture's cells use the same test, so the outline fits them.
    const bool shift = HexGrid::IsOdd(piece.palette.x);
    // Looked up in order, since a piece may have as many cells as the tray.
    const auto before = [](Vec2i a, Vec2i b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); };
    std::vector<Vec2i> sorted = cells;
    std::ranges::sort(sorted, before);
    const auto has = [&](Vec2i cell) { return std::ranges::binary_search(sorted, cell, before); };
    std::vector<Vec2i> traced;
    std::vector<OutlineEdge> edges;
    for (const Vec2i& cell : cells) {
        // A cell listed twice is traced once, at its first place. `traced` stays sorted because
        // each cell is inserted at its lower bound.
        if (const auto place = std::ranges::lower_bound(traced, cell, before); place == traced.end() || *place != cell)
            traced.insert(place, cell);
        else
            continue;
        OpenSides open;
        // All six sides are needed before the first edge is made, since MakeEdge also looks at the
        // sides next to its own.
        for (int direction = 0; direction < HexGrid::DIRECTIONS; ++direction)
            open[direction] = !has(HexGrid::GetNeighbor(cell, direction, shift));
        for (int direction = 0; direction < HexGrid::DIRECTIONS; ++direction) {
            if (open[direction])
                edges.push_back(MakeEdge(HexGrid::GetPixelPosition(cell, shift), direction, open, width));
        }
    }
    return edges;
}

} // namespace puzzle
