/*
 * Reads and writes one piece of a level file and works out which board cells it covers. The file
 * keeps a piece's cells as offsets from its palette cell, so GetCellsAt needs that cell again to
 * place the shape elsewhere.
 */
#include "puzzle/records/PieceProperties.h"

#include "foundation/config/JSONUtils.h"
#include "puzzle/grid/HexGrid.h"
#include "puzzle/records/Vectors.h"

#include <fmt/format.h>

namespace puzzle {

using namespace engine;
using namespace foundation::JSONUtils;

PieceProperties PieceProperties::Deserialize(const Json& json) {
    // The default list already holds (0, 0), so it is emptied before the file's offsets are
    // appended.
    PieceProperties piece{.color = AsInt(Member(json, "color")),
                          .board = ReadCell(Member(json, "board")),
                          .palette = ReadCell(Member(json, "palette")),
                          .rotation = AsInt(Member(json, "rotation")),
                          .fake = AsBool(Member(json, "fake")),
                          .tileOffsets = {}};
    const auto& offsets = Elements(Member(json, "offsets"));
    if (offsets.size() > MAX_CELL_COUNT)
        throw std::runtime_error(fmt::format("a piece has more than the tray's {} cells", MAX_CELL_COUNT));
    for (const Json& offset : offsets)
        piece.tileOffsets.push_back(ReadCell(offset));
    return piece;
}

Json PieceProperties::Serialize() const {
    Json json{{"board", EncodeVector2Int(board)}, {"palette", EncodeVector2Int(palette)}};
    if (rotation != 0)
        json["rotation"] = rotation;
    if (fake)
        json["fake"] = true;
    Json& offsets = json["offsets"] = Json::array();
    for (const Vec2i& offset : tileOffsets)
        offsets.push_back(EncodeVector2Int(offset));
    return json;
}

// Each offset is turned back into its palette cell and measured from there in hex steps, which do
// not depend on a column's parity; adding the raw offset to the anchor would bend the shape
// between odd and even columns.
std::vector<Vec2i> PieceProperties::GetCellsAt(Vec2i anchor) const {
    std::vector<Vec2i> cells;
    cells.reserve(tileOffsets.size());
    for (const Vec2i& offset : tileOffsets)
        cells.push_back(HexGrid::AddOffset(anchor, HexGrid::SubtractOffset(palette + offset, palette)));
    return cells;
}

} // namespace puzzle
