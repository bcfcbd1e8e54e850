/*
 * Converts cells between column and row, pixels and cube coordinates. Pixel y points up while rows
 * count downwards, and odd columns hang half a row lower. That makes plain arithmetic on columns
 * and rows depend on parity, so sums, rotations and rings go through cube coordinates, whose three
 * parts add up to zero.
 */
#include "puzzle/grid/HexGrid.h"

namespace puzzle::HexGrid {

using namespace engine;

namespace {

float ColumnDrop(int column) {
    return IsOdd(column) ? -HALF_ROW : 0.0f;
}

} // namespace

Vec2 GetPixelPosition(Vec2i cell, bool shift) {
    // Lifts odd columns by one row, so that they stand above their even neighbours instead of
    // below.
    if (shift && IsOdd(cell.x))
        --cell.y;
    const Vec2 at(cell);
    return {at.x * CELL_DX, ColumnDrop(cell.x) - at.y * CELL_DY};
}

Vec2 GetCenteredPixelPosition(Vec2i cell, Vec2i gridSize) {
    const Vec2 last(gridSize - 1);
    return GetPixelPosition(cell) + Vec2(-last.x * CELL_DX, last.y * CELL_DY - HALF_ROW) * 0.5f;
}

Rect GetBounds(Vec2i cell, Vec2i gridSize) {
    return Rect::FromCenter(GetCenteredPixelPosition(cell, gridSize), CELL_SIZE);
}

Rect GetBounds(std::span<const Vec2i> cells, Vec2i gridSize) {
    if (cells.empty())
        return {};
    // Starting from a real cell keeps a default rectangle from stretching the bounds.
    Rect bounds = GetBounds(cells.front(), gridSize);
    for (const Vec2i& cell : cells)
        bounds = bounds.Union(GetBounds(cell, gridSize));
    return bounds;
}

// Neighbouring columns are CELL_DX apart, so only one adds its full width. The extra HALF_ROW
// covers the lower odd columns.
Vec2 GetGridPixelDimensions(Vec2i gridSize) {
    const Vec2 size(gridSize);
    return {(size.x - 1) * CELL_DX + CELL_WIDTH, size.y * CELL_DY + HALF_ROW};
}

// Wraps any direction into range: -1 becomes 5 and 7 becomes 1. The cube overload does not wrap,
// and its `at` throws instead.
Vec2i GetNeighbor(Vec2i cell, int direction, bool shift) {
    return cell + NEIGHBOR_OFFSET[IsOdd(cell.x) != shift][(direction % DIRECTIONS + DIRECTIONS) % DIRECTIONS];
}

Vec3i GetNeighbor(Vec3i cube, int direction) {
    return cube + CUBE_NEIGHBOR_OFFSET.at(direction);
}

// `min` is inclusive and `max` exclusive, so the edge of a grid yields fewer neighbours.
std::vector<Vec2i> GetNeighbors(Vec2i cell, Vec2i min, Vec2i max) {
    std::vector<Vec2i> neighbors;
    neighbors.reserve(DIRECTIONS);
    for (int direction = 0; direction < DIRECTIONS; ++direction) {
        const Vec2i next = GetNeighbor(cell, direction);
        if (next.x >= min.x && next.x < max.x && next.y >= min.y && next.y < max.y)
            neighbors.push_back(next);
    }
    return neighbors;
}

// Cell (3, 2) gives z = 2 - (3 - 1) / 2 = 1 and the cube (3, -4, 1). Subtracting the parity bit
// first keeps the division exact, for negative columns too.
Vec3i OffsetToCube(Vec2i cell) {
    const int z = cell.y - (cell.x - (cell.x & 1)) / 2;
    return {cell.x, -cell.x - z, z};
}

Vec2i CubeToOffset(Vec3i cube) {
    return {cube.x, cube.z + (cube.x - (cube.x & 1)) / 2};
}

// (1, 0) plus (1, 0) is (2, 1), not (2, 0), because the step out of an odd column drops half a row
// more.
Vec2i AddOffset(Vec2i a, Vec2i b) {
    return CubeToOffset(OffsetToCube(a) + OffsetToCube(b));
}

Vec2i SubtractOffset(Vec2i a, Vec2i b) {
    return CubeToOffset(OffsetToCube(a) - OffsetToCube(b));
}

// Turns the arm from the pivot to the cell by a sixth of a circle per step: (1, -1, 0) becomes (1,
// 0, -1). The pivot itself has a zero arm and stays put.
Vec2i Rotate(Vec2i cell, Vec2i pivot, int steps) {
    const Vec3i center = OffsetToCube(pivot);
    Vec3i arm = OffsetToCube(cell) - center;
    for (int left = std::abs(steps % DIRECTIONS); left > 0; --left)
        arm = {-arm.y, -arm.z, -arm.x};
    return CubeToOffset(center + arm);
}

// Walks six sides of `radius` steps each, which gives 6 * radius cells, and none for a radius of
// 0.
std::vector<Vec3i> CubeRing(Vec3i center, int radius, int direction) {
    std::vector<Vec3i> ring;
    Vec3i cube = center + CUBE_NEIGHBOR_OFFSET.at(direction) * radius;
    for (int side = 0; side < DIRECTIONS; ++side) {
        for (int step = 0; step < radius; ++step) {
            ring.push_back(cube);
            cube = GetNeighbor(cube, side);
        }
    }
    return ring;
}

std::vector<Vec3i> CubeSpiral(Vec3i center, int radius, int direction) {
    // The centre is put in by hand, since a ring of radius 0 is empty. A radius of 2 gives 1 + 6 +
    // 12 = 19 cells, ring by ring outwards.
    std::vector<Vec3i> spiral{center};
    for (int distance = 1; distance <= radius; ++distance) {
        const auto ring = CubeRing(center, distance, direction);
        spiral.insert(spiral.end(), ring.begin(), ring.end());
    }
    return spiral;
}

std::vector<Vec2i> GetSpiral(Vec2i center, int radius, int direction) {
    const auto cubes = CubeSpiral(OffsetToCube(center), radius, direction);
    std::vector<Vec2i> cells(cubes.size());
    std::ranges::transform(cubes, cells.begin(), CubeToOffset);
    return cells;
}

} // namespace puzzle::HexGrid
