/*
 * Turns a whole level into JSON and back, leaving board, image and pieces to their own records.
 * Reading stops with an exception as soon as the pieces exceed the cell limit, so a huge list is
 * not built up first.
 */
#include "puzzle/records/LevelProperties.h"

#include "foundation/config/JSONUtils.h"
#include "puzzle/records/Vectors.h"

#include <fmt/format.h>

#include <algorithm>

namespace puzzle {

using namespace engine;
using namespace foundation::JSONUtils;

std::string LevelProperties::GetFileName(int index) {
    // Indices start at 0 but file names at 1: index 0 gives "Level001.json", and index 999 gives
    // "Level1000.json".
    return fmt::format("Level{:03}.json", index + 1);
}

LevelProperties LevelProperties::Deserialize(const Json& json) {
    LevelProperties level{.id = AsText(Member(json, "id")),
                          .board = BoardProperties::Deserialize(Member(json, "board")),
                          .image = ImageProperties::Deserialize(Member(json, "image")),
                          .pieces = {},
                          .tutorial = AsText(Member(json, "tutorial")),
                          .weeklyPuzzleOffset = ReadCell(Member(json, "weeklyPuzzleOffset"))};
    // Pieces with 4, 0 and 3 cells count as 4 + 1 + 3 = 8.
    std::size_t cells = 0;
    for (const Json& piece : Elements(Member(json, "pieces"))) {
        level.pieces.push_back(PieceProperties::Deserialize(piece));
        // A piece without cells is refused later, but counts here, so that the pieces are bounded too.
        cells += std::max<std::size_t>(level.pieces.back().tileOffsets.size(), 1);
        if (cells > MAX_CELL_COUNT)
            throw std::runtime_error(fmt::format("its pieces have more than the tray's {} cells", MAX_CELL_COUNT));
    }
    return level;
}

Json LevelProperties::Serialize() const {
    Json json{{"id", id}, {"board", board.Serialize()}, {"image", image.Serialize()}, {"pieces", Json::array()}};
    for (const PieceProperties& piece : pieces)
        json["pieces"].push_back(piece.Serialize());
    // This key and the tutorial are written only when set, so a missing key has to read as zero or
    // empty for a level to survive the round trip.
    if (weeklyPuzzleOffset != Vec2i(0))
        json["weeklyPuzzleOffset"] = EncodeVector2Int(weeklyPuzzleOffset);
    if (!tutorial.empty())
        json["tutorial"] = tutorial;
    return json;
}

} // namespace puzzle
