/*
 * Relates points of the picture to cells of the hexagonal board. GetCellAt finds the cell under a
 * point, FramePicture places a square picture over the board, and FindSafeArea uses both the
 * placed picture and the cell lookup to find a roomy rectangle that the board covers.
 */
#include "content/worlds/BoardGeometry.h"

namespace content {

using namespace engine;
using namespace puzzle;

namespace {

/// The safe area is searched for on a lattice of this many steps across the picture.
constexpr int STEPS = 40;

using Lattice = std::array<std::array<bool, STEPS + 1>, STEPS + 1>;

Lattice MarkBoard(const BoardProperties& board, const ImageProperties& image) {
    Lattice onBoard{};
    for (int x = 0; x <= STEPS; ++x) {
        for (int y = 0; y <= STEPS; ++y) {
            // The lattice includes both edges of the picture: step 0 lies on its left or bottom
            // edge, and step 40 on the opposite one.
            const Vec2 point = image.offset + (Vec2(x, y) / float{STEPS} - 0.5f) * image.size;
            onBoard[x][y] = board.IsPlayable(GetCellAt(point, board.size()));
        }
    }
    return onBoard;
}

/// A subject is about as wide as it is tall, so the shorter side counts most.
float Roominess(const Rect& area) {
    // A square of 10 by 10 scores 10000, while 20 by 6 scores only 4320 despite its larger area.
    const float shorter = std::min(area.width(), area.height());
    return shorter * shorter * area.width() * area.height();
}

} // namespace

Vec2i GetCellAt(Vec2 point, Vec2i gridSize) {
    const Vec2 local = point - HexGrid::GetCenteredPixelPosition({0, 0}, gridSize);
    const auto nearestIn = [&](int column) {
        // Rows count downwards while y grows upwards, hence the subtraction from the position of
        // row 0.
        return Vec2i(column, RoundToInt((HexGrid::GetPixelPosition({column, 0}).y - local.y) / HexGrid::CELL_DY));
    };
    const auto distanceTo = [&](Vec2i cell) { return glm::distance(HexGrid::GetPixelPosition(cell), local); };
    const int column = static_cast<int>(std::floor(local.x / HexGrid::CELL_DX));
    // Neighbouring columns of hexagons interlock, so a point between two column centres can belong
    // to either. The nearer cell centre decides.
    return std::ranges::min(nearestIn(column), nearestIn(column + 1), {}, distanceTo);
}

ImageProperties FramePicture(const BoardProperties& board) {
    constexpr float MARGIN = 2;
    const Rect bounds = HexGrid::GetBounds(board.GetCells(), board.size());
    // Rounding moves the centre by at most half a unit each way, which the margin of one unit on
    // each side absorbs.
    return {.path = {},
            .offset = glm::round(bounds.center()),
            .size = Vec2(std::ceil(std::max(bounds.width(), bounds.height())) + MARGIN)};
}

Rect FindSafeArea(const BoardProperties& board, const ImageProperties& image) {
    const Lattice onBoard = MarkBoard(board, image);
    Rect best{};
    for (int left = 0; left <= STEPS; ++left) {
        // For each height, this tells whether every lattice column from left to right is on the
        // board there. Widening the rectangle by one column only has to update it.
        auto clear = onBoard[left];
        for (int right = left + 1; right <= STEPS; ++right) {
            for (int bottom = 0, top = 0; top <= STEPS; ++top) {
                clear[top] = clear[top] && onBoard[right][top];
                if (!clear[top]) {
                    // A gap ends the run of clear heights, and the next rectangle can start just
                    // above it. In an unbroken run only the lowest bottom is tried, as a higher
                    // one would be less roomy.
                    bottom = top + 1;
                    continue;
                }
                const Rect area{Vec2(left, bottom), Vec2(right, top)};
                if (Roominess(area) > Roominess(best))
                    best = area;
            }
        }
    }
    return {best.min / float{STEPS}, best.max / float{STEPS}};
}

} // namespace content
