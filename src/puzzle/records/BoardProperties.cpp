/*
 * Keeps the cells of a board as one flat list, row after row, and converts it to and from JSON.
 * Both constructors end in the one that clamps and checks the size, so the list has exactly width
 * times height entries.
 */
#include "puzzle/records/BoardProperties.h"

#include "foundation/config/JSONUtils.h"

#include <fmt/format.h>

namespace puzzle {

using namespace engine;
using namespace foundation::JSONUtils;

BoardProperties::BoardProperties() : BoardProperties(DEFAULT_SIZE) {
    SetCell(DEFAULT_SIZE / 2, 0);
}

BoardProperties::BoardProperties(Vec2i size, int fill) : m_size(glm::max(size, 1)) {
    if (width() > MAX_SIDE || height() > MAX_SIDE)
        throw std::runtime_error(fmt::format("a board of {} by {} cells is too large", size.x, size.y));
    m_cells.assign(static_cast<std::size_t>(width()) * height(), fill);
}

BoardProperties BoardProperties::Deserialize(const Json& json) {
    BoardProperties board({AsInt(Member(json, "width")), AsInt(Member(json, "height"))});
    const auto& codes = Elements(Member(json, "cells"));
    // Surplus codes are ignored and missing ones leave their cells empty: four codes on a 3 by 2
    // board fill the first row and (0, 1).
    for (std::size_t i = 0; i < std::min(codes.size(), board.m_cells.size()); ++i)
        board.m_cells[i] = codes[i].is_null() ? EMPTY_CELL : AsInt(codes[i]);
    return board;
}

Json BoardProperties::Serialize() const {
    return {{"width", width()}, {"height", height()}, {"cells", m_cells}};
}

std::vector<Vec2i> BoardProperties::GetCells() const {
    return FindCells([](int code) { return code != EMPTY_CELL; });
}

std::vector<Vec2i> BoardProperties::GetCells(int code) const {
    return FindCells([code](int held) { return held == code; });
}

template <typename Matches>
std::vector<Vec2i> BoardProperties::FindCells(Matches matches) const {
    std::vector<Vec2i> cells;
    // Columns come first although storage goes by rows, so a 2 by 2 board is visited at indices 0,
    // 2, 1, 3.
    for (int x = 0; x < width(); ++x) {
        for (int y = 0; y < height(); ++y) {
            if (matches(m_cells[IndexOf({x, y})]))
                cells.emplace_back(x, y);
        }
    }
    return cells;
}

} // namespace puzzle
