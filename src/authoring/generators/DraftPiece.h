#pragma once

#include "puzzle/records/PieceProperties.h"

#include <vector>

namespace authoring {

/// A piece while it is being generated: its record, with the measures that the palette layout needs.
struct DraftPiece {
    /// Until the piece has a place on the palette, its offsets are those of an anchor in an even column.
    puzzle::PieceProperties record;
    /// The offsets before any turn or shift.
    std::vector<engine::Vec2i> originalTileOffsets;
    /// The smallest and largest column and row of its cells on the board, as it is turned.
    engine::Vec2i topLeft;
    engine::Vec2i bottomRight;

    /// Makes a piece of at least one board cell, anchored on a cell near its middle.
    static DraftPiece FromCells(std::vector<engine::Vec2i> cells);

    /// The anchor's cell on the board.
    engine::Vec2i pivot() const { return record.board; }
    int width() const { return bottomRight.x - topLeft.x + 1; }

    /// Turns it about its anchor by 1 to 5 steps, and records the turn that undoes that.
    void Rotate(int steps);

    bool operator==(const DraftPiece&) const = default;
};

} // namespace authoring
