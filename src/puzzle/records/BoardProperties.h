#pragma once

#include "engine/core/Json.h"
#include "engine/core/Math.h"

#include <vector>

namespace puzzle {

/// The shape of a board and its solution: each cell holds the index of the piece that covers it, or one of two codes.
class BoardProperties {
public:
    /// No cell: nothing is drawn and no piece can lie there.
    static constexpr int EMPTY_CELL = -1;
    /// Drawn like the others, but takes no piece.
    static constexpr int LOCKED_CELL = -2;
    static constexpr int DEFAULT_WIDTH = 9;
    static constexpr int DEFAULT_HEIGHT = 7;
    static constexpr engine::Vec2i DEFAULT_SIZE{DEFAULT_WIDTH, DEFAULT_HEIGHT};
    /// Far more columns or rows than any screen shows; a file that asks for more is damaged.
    static constexpr int MAX_SIDE = 64;

    /// The board of a new level: the default size, with only its middle cell.
    BoardProperties();
    /// Sides below 1 become 1. Throws for one above `MAX_SIDE`.
    explicit BoardProperties(engine::Vec2i size, int fill = EMPTY_CELL);

    static BoardProperties Deserialize(const engine::Json& json);
    engine::Json Serialize() const;

    int width() const { return m_size.x; }
    int height() const { return m_size.y; }
    engine::Vec2i size() const { return m_size; }

    bool Contains(engine::Vec2i cell) const {
        return cell.x >= 0 && cell.x < width() && cell.y >= 0 && cell.y < height();
    }
    /// `EMPTY_CELL` outside the board.
    int GetCell(engine::Vec2i cell) const { return Contains(cell) ? m_cells[IndexOf(cell)] : EMPTY_CELL; }
    /// The cell must lie on the board.
    void SetCell(engine::Vec2i cell, int code) { m_cells.at(IndexOf(cell)) = code; }
    bool IsPlayable(engine::Vec2i cell) const { return GetCell(cell) != EMPTY_CELL && GetCell(cell) != LOCKED_CELL; }

    /// Every cell that is not empty, column by column.
    std::vector<engine::Vec2i> GetCells() const;
    /// The cells that hold `code`, column by column.
    std::vector<engine::Vec2i> GetCells(int code) const;

    bool operator==(const BoardProperties&) const = default;

private:
    template <typename Matches>
    std::vector<engine::Vec2i> FindCells(Matches matches) const;
    std::size_t IndexOf(engine::Vec2i cell) const { return cell.x + static_cast<std::size_t>(width()) * cell.y; }

    engine::Vec2i m_size;
    std::vector<int> m_cells;
};

} // namespace puzzle
