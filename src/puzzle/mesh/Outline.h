#pragma once

#include "puzzle/grid/HexGrid.h"
#include "puzzle/records/PieceProperties.h"

#include <vector>

namespace puzzle {

/// The corner of a cell that lies `corner` times 60 degrees anticlockwise from the right one, seen from its centre.
engine::Vec2 GetCorner(int corner, float radius = HexGrid::CELL_WIDTH / 2);

/// The side of a cell that faces out of its piece, running anticlockwise from `a` to `b`.
struct OutlineEdge {
    /// One end of the edge.
    struct End {
        engine::Vec2 outer;
        /// Where the inner side of the band ends, mitred with that of the next edge.
        engine::Vec2 inner;
        /// The outline goes on along the same cell.
        bool convex = false;
    };

    engine::Vec2 cellCenter;
    /// That of the neighbour it faces.
    int direction = 0;
    End a;
    End b;
    /// The middle of the band's inner side.
    engine::Vec2 innerMiddle;

    engine::Vec2 middle() const { return (a.outer + b.outer) / 2.0f; }
};

/// The edges around a piece and its holes, cell by cell and then by direction, with a band of `width` along them.
std::vector<OutlineEdge> TraceOutline(const PieceProperties& piece, float width);

} // namespace puzzle
