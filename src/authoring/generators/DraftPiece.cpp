#include "authoring/generators/DraftPiece.h"

#include "puzzle/grid/HexGrid.h"

namespace authoring {

using namespace engine;
using namespace puzzle;

namespace {

Vec2 CenterOf(Vec2i cell) {
    return HexGrid::GetCenteredPixelPosition(cell, {9, 9});
}

/// The first cell is chosen only when there is no other.
void MoveAnchorToFront(std::vector<Vec2i>& cells) {
    if (cells.size() < 2)
        return;
    Rect box{CenterOf(cells.front()), CenterOf(cells.front())};
    for (const Vec2i& cell : cells)
        box = box.Including(CenterOf(cell));
    const Vec2 middle = box.PointAt(Vec2(0.5f));
    std::iter_swap(cells.begin(), std::ranges::min_element(cells.begin() + 1, cells.end(), {}, [&](Vec2i cell) {
                       return glm::distance(CenterOf(cell), middle);
                   }));
}

void SetCells(DraftPiece& piece, const std::vector<Vec2i>& cells) {
    piece.topLeft = piece.bottomRight = cells.front();
    piece.record.tileOffsets.clear();
    for (const Vec2i& cell : cells) {
        piece.topLeft = glm::min(piece.topLeft, cell);
        piece.bottomRight = glm::max(piece.bottomRight, cell);
        piece.record.tileOffsets.push_back(HexGrid::SubtractOffset(cell, piece.pivot()));
    }
}

} // namespace

DraftPiece DraftPiece::FromCells(std::vector<Vec2i> cells) {
    MoveAnchorToFront(cells);
    DraftPiece piece{};
    piece.record.board = cells.front();
    SetCells(piece, cells);
    piece.originalTileOffsets = piece.record.tileOffsets;
    return piece;
}

void DraftPiece::Rotate(int steps) {
    std::vector<Vec2i> cells;
    for (const Vec2i& offset : record.tileOffsets)
        cells.push_back(HexGrid::Rotate(HexGrid::AddOffset(offset, pivot()), pivot(), steps));
    SetCells(*this, cells);
    record.rotation = HexGrid::DIRECTIONS - steps;
}

} // namespace authoring
