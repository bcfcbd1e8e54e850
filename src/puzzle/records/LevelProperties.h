#pragma once

#include "puzzle/records/BoardProperties.h"
#include "puzzle/records/ImageProperties.h"
#include "puzzle/records/PieceProperties.h"

#include <string>
#include <vector>

namespace puzzle {

/// One puzzle, as its level file describes it. A copy is a deep one.
struct LevelProperties {
    std::string id;
    BoardProperties board;
    ImageProperties image;
    /// A piece's place in this list is its index on the board.
    std::vector<PieceProperties> pieces{PieceProperties{}};
    /// The template of the tutorial shown in this level, if any.
    std::string tutorial;
    /// The cell of the weekly board on which this board's cell (0, 0) lies.
    engine::Vec2i weeklyPuzzleOffset{0, 0};
    /// Its place in its world, from 0. Not stored: whoever reads the file sets it.
    int index = 0;

    /// "Level001.json" for index 0.
    static std::string GetFileName(int index);

    /// A missing key takes its default, so null gives an `empty` level. Throws, saying what is wrong, for an absurd
    /// board size, for more cells in its pieces than the tray holds and for a vector that does not hold sensible
    /// numbers.
    static LevelProperties Deserialize(const engine::Json& json);
    engine::Json Serialize() const;

    /// There is nothing to play.
    bool empty() const { return pieces.empty(); }

    bool operator==(const LevelProperties&) const = default;
};

} // namespace puzzle
