#pragma once

#include "engine/core/Json.h"
#include "puzzle/grid/HexGrid.h"

#include <string>

namespace puzzle {

/// The picture of a level and where it lies over the board.
struct ImageProperties {
    /// The picture's name in the world's bundle, less the extension.
    std::string path;
    /// Its centre on the centred grid; the default is the grid's middle.
    engine::Vec2 offset{0, -HexGrid::HALF_ROW};
    engine::Vec2 size{512, 512};

    static ImageProperties Deserialize(const engine::Json& json);
    engine::Json Serialize() const;

    /// The point of the picture under a point of the board, from (0, 0) at its bottom left to (1, 1).
    engine::Vec2 ToPicture(engine::Vec2 boardPoint) const { return 0.5f + (boardPoint - offset) / size; }

    bool operator==(const ImageProperties&) const = default;
};

} // namespace puzzle
