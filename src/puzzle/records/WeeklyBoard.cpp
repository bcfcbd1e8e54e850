/*
 * Relates a level's own board to the large weekly board, by shifting its cells and by placing the
 * shared picture over it.
 */
#include "puzzle/records/WeeklyBoard.h"

namespace puzzle::WeeklyBoard {

using namespace engine;

std::vector<Vec2i> GetRegion(const LevelProperties& level) {
    auto cells = level.board.GetCells();
    for (Vec2i& cell : cells)
        cell += level.weeklyPuzzleOffset;
    return cells;
}

ImageProperties PlacePicture(std::string path, Vec2i weeklyPuzzleOffset) {
    constexpr float MARGIN = 2;
    const Vec2 extent = HexGrid::GetGridPixelDimensions(SIZE);
    // The difference of two positions on the large board: its middle cell, (7, 6), less the cell
    // under the middle of the level.
    const Vec2 center = HexGrid::GetPixelPosition(SIZE / 2) -
                        HexGrid::GetPixelPosition(weeklyPuzzleOffset + BoardProperties::DEFAULT_SIZE / 2);
    return {std::move(path), center + Vec2(0, HexGrid::HALF_ROW), Vec2(std::max(extent.x, extent.y) + MARGIN)};
}

} // namespace puzzle::WeeklyBoard
