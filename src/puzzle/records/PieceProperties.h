#pragma once

#include "engine/core/Json.h"
#include "engine/core/Math.h"

#include <vector>

namespace puzzle {

/// The columns and rows of the tray on which the pieces start.
inline constexpr engine::Vec2i PALETTE_SIZE{17, 7};
/// The pieces start on the tray, apart, so no level has more cells in all its pieces together than the tray has. A
/// file that holds more is damaged, and is refused before it costs time.
inline constexpr std::size_t MAX_CELL_COUNT = std::size_t{PALETTE_SIZE.x} * PALETTE_SIZE.y;

/// One piece of a level: its shape, where it starts and where it belongs.
struct PieceProperties {
    /// For the authoring tools; read but never written.
    int color = 0;
    /// The board cell of the piece's first cell in the solution.
    engine::Vec2i board{4, 3};
    /// The palette cell of its first cell at the start.
    engine::Vec2i palette{0, 0};
    /// Steps of 60 degrees, anticlockwise; a piece lies correctly only at 0.
    int rotation = 0;
    /// A decoy, which belongs nowhere.
    bool fake = false;
    /// Its cells less `palette`, (0, 0) first; so they are shifted when that column is odd.
    std::vector<engine::Vec2i> tileOffsets{{0, 0}};

    /// Throws for more than `MAX_CELL_COUNT` cells.
    static PieceProperties Deserialize(const engine::Json& json);
    engine::Json Serialize() const;

    /// The cells it covers with its first cell on `anchor`, in a column of either parity.
    std::vector<engine::Vec2i> GetCellsAt(engine::Vec2i anchor) const;

    bool operator==(const PieceProperties&) const = default;
};

} // namespace puzzle
