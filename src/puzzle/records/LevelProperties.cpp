#include "puzzle/records/LevelProperties.h"

#include "foundation/config/JSONUtils.h"
#include "puzzle/records/Vectors.h"

#include <fmt/format.h>

namespace puzzle {

using namespace engine;
using namespace foundation::JSONUtils;

std::string LevelProperties::GetFileName(int index) {
    return fmt::format("Level{:03}.json", index + 1);
}

LevelProperties LevelProperties::Deserialize(const Json& json) {
    LevelProperties level{.id = AsText(Member(json, "id")),
                          .board = BoardProperties::Deserialize(Member(json, "board")),
                          .image = ImageProperties::Deserialize(Member(json, "image")),
                          .pieces = {},
                          .tutorial = AsText(Member(json, "tutorial")),
                          .weeklyPuzzleOffset = ReadCell(Member(json, "weeklyPuzzleOffset"))};
    const auto pieces = Elements(Member(json, "pieces"));
    if (pieces.size() > MAX_PIECE_COUNT)
        throw std::runtime_error(fmt::format("it has more than {} pieces", MAX_PIECE_COUNT));
    for (const Json& piece : pieces)
        level.pieces.push_back(PieceProperties::Deserialize(piece));
    return level;
}

Json LevelProperties::Serialize() const {
    Json json{{"id", id}, {"board", board.Serialize()}, {"image", image.Serialize()}, {"pieces", Json::array()}};
    for (const PieceProperties& piece : pieces)
        json["pieces"].push_back(piece.Serialize());
    if (weeklyPuzzleOffset != Vec2i(0))
        json["weeklyPuzzleOffset"] = EncodeVector2Int(weeklyPuzzleOffset);
    if (!tutorial.empty())
        json["tutorial"] = tutorial;
    return json;
}

} // namespace puzzle
