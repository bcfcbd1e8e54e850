#pragma once

#include "engine/core/Math.h"

#include <array>
#include <span>
#include <vector>

/// The geometry of the flat-topped hexagonal cells of boards, palettes and pieces.
///
/// A cell is (column, row): rows grow downwards and odd columns lie half a row lower. Cube cells (x + y + z = 0) are
/// for sums and turns. Pixel positions are in layout units with y up. Directions run anticlockwise from the lower
/// right. `shift` says that the cells are offsets from an origin in an odd column.
namespace puzzle::HexGrid {

inline constexpr float CELL_WIDTH = 109;
inline constexpr float CELL_HEIGHT = 94.39677f;
inline constexpr float CELL_DX = 81.75f;
inline constexpr float CELL_DY = CELL_HEIGHT;
inline constexpr float HALF_ROW = 47.198383f;
inline constexpr engine::Vec2 CELL_SIZE{CELL_WIDTH, CELL_HEIGHT};
inline constexpr int DIRECTIONS = 6;
/// The start direction with which rings and spirals lie about their centre.
inline constexpr int CONCENTRIC = 4;
inline constexpr float DEGREES_PER_STEP = 360.0f / DIRECTIONS;

/// By the parity of the column, then by direction.
inline constexpr std::array<std::array<engine::Vec2i, DIRECTIONS>, 2> NEIGHBOR_OFFSET{{
    {{{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {0, 1}}},
    {{{1, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}}},
}};
inline constexpr std::array<engine::Vec3i, DIRECTIONS> CUBE_NEIGHBOR_OFFSET{
    {{1, -1, 0}, {1, 0, -1}, {0, 1, -1}, {-1, 1, 0}, {-1, 0, 1}, {0, -1, 1}}};

constexpr bool IsOdd(int column) {
    return (column & 1) != 0;
}

/// The centre of a cell, with cell (0, 0) at the origin.
engine::Vec2 GetPixelPosition(engine::Vec2i cell, bool shift = false);
/// The centre of a cell on a grid placed about the origin. The grid's middle is half a row below the origin.
engine::Vec2 GetCenteredPixelPosition(engine::Vec2i cell, engine::Vec2i gridSize);
/// The box of a cell on a centred grid.
engine::Rect GetBounds(engine::Vec2i cell, engine::Vec2i gridSize);
/// The box around cells on a centred grid; an empty one when there are none.
engine::Rect GetBounds(std::span<const engine::Vec2i> cells, engine::Vec2i gridSize);
engine::Vec2 GetGridPixelDimensions(engine::Vec2i gridSize);

/// The direction wraps around.
engine::Vec2i GetNeighbor(engine::Vec2i cell, int direction, bool shift = false);
engine::Vec3i GetNeighbor(engine::Vec3i cube, int direction);
/// The neighbours from `min` up to but excluding `max`, in direction order.
std::vector<engine::Vec2i> GetNeighbors(engine::Vec2i cell, engine::Vec2i min, engine::Vec2i max);

engine::Vec3i OffsetToCube(engine::Vec2i cell);
engine::Vec2i CubeToOffset(engine::Vec3i cube);
/// `a` moved by the displacement from (0, 0) to `b`.
engine::Vec2i AddOffset(engine::Vec2i a, engine::Vec2i b);
/// The displacement from `b` to `a`, applied to (0, 0).
engine::Vec2i SubtractOffset(engine::Vec2i a, engine::Vec2i b);
/// Turns anticlockwise in steps of 60 degrees, whatever the sign of `steps`.
engine::Vec2i Rotate(engine::Vec2i cell, engine::Vec2i pivot, int steps);

/// Walks a ring anticlockwise from the cell `radius` steps away in `direction`. Only `CONCENTRIC` gives the ring about
/// `center` itself; the others give displaced rings, which the palette layout relies on for variety.
std::vector<engine::Vec3i> CubeRing(engine::Vec3i center, int radius, int direction);
/// The centre, then the rings 1 to `radius`.
std::vector<engine::Vec3i> CubeSpiral(engine::Vec3i center, int radius, int direction);
std::vector<engine::Vec2i> GetSpiral(engine::Vec2i center, int radius, int direction);

} // namespace puzzle::HexGrid
