/*
 * Feeds JSON text through the level and world records and compares what they write with the exact
 * text expected, so key order, omitted keys and defaults are all pinned down. Malformed input has
 * to throw with the offending value in the message. The last test leaves JSON aside and checks
 * that a level cut from the weekly board shows the same spot of the picture as the whole board
 * does.
 */
#include "puzzle/records/WeeklyBoard.h"
#include "puzzle/records/WorldProperties.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace puzzle;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Errors from parsing and from deserializing both leave through here, which lets a test wrap the
// one call.
LevelProperties Read(std::string_view text) {
    return LevelProperties::Deserialize(ParseJson(text));
}

TEST(LevelProperties, WritesBackWhatItRead) {
    // Compared as a string, so it has to follow the writer's key order and spacing. The first
    // piece has no rotation or fake key, and none may appear in the output.
    const std::string text = R"({"id":"a","board":{"width":3,"height":2,"cells":[0,0,-1,-2,1,1]},)"
                             R"("image":{"path":"Image001","offset":"1.5,-47.1984","size":"512,512"},)"
                             R"("pieces":[{"board":"0,0","palette":"3,1","offsets":["0,0","1,1"]},)"
                             R"({"board":"1,1","palette":"8,2","rotation":2,"fake":true,"offsets":["0,0","-1,0"]}],)"
                             R"("weeklyPuzzleOffset":"6,5","tutorial":"Prefabs/Tutorials/Basic"})";
    const LevelProperties level = Read(text);
    // Cells are listed row by row: column 0 of row 1 in a board 3 wide is entry 1 * 3 + 0 = 3, the
    // -2.
    EXPECT_EQ(level.board.GetCell({0, 1}), BoardProperties::LOCKED_CELL);
    EXPECT_THAT(level.board.GetCells(1), ElementsAre(Vec2i(1, 1), Vec2i(2, 1)));
    // The offset 1,1 ends up on cell 1,0, so offsets are not simply added to the board cell.
    EXPECT_THAT(level.pieces[0].GetCellsAt({0, 0}), ElementsAre(Vec2i(0, 0), Vec2i(1, 0)));
    EXPECT_EQ(WriteJson(level.Serialize()), text);
}

TEST(LevelProperties, FillsInWhatIsMissing) {
    EXPECT_TRUE(Read("null").empty());
    // Sizes below one are raised to one, and a cell that is not listed reads as -1. A vector with
    // three parts falls back to 0,0 here, whereas one with an unreadable part throws.
    EXPECT_EQ(WriteJson(Read(R"({"board":{"width":0,"height":-3},"pieces":[{"board":"1,2,3"}]})").Serialize()),
              R"({"id":"","board":{"width":1,"height":1,"cells":[-1]},"image":{"path":"","offset":"0,0","size":"0,0"},)"
              R"("pieces":[{"board":"0,0","palette":"0,0","offsets":[]}]})");
    // A list shorter than width times height is accepted; of these four cells only the listed one
    // comes back.
    EXPECT_THAT(Read(R"({"board":{"width":2,"height":2,"cells":[0]}})").board.GetCells(), ElementsAre(Vec2i(0, 0)));
    EXPECT_EQ(Read(R"({"board":{"cells":[0,1,2]}})").board.GetCells().size(), 1u);

    const PieceProperties colored = Read(R"({"pieces":[{"color":3}]})").pieces.at(0);
    EXPECT_EQ(colored.color, 3);
    // The color is read but not written, so it does not survive a round trip.
    EXPECT_FALSE(colored.Serialize().contains("color"));
}

TEST(LevelProperties, RefusesAbsurdSizesAndMalformedVectors) {
    // Each input is paired with a fragment its error must contain. The last two hold the largest
    // and the smallest 32-bit integer, which are refused although they fit the type.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"board":{"width":100000,"height":100000}})", "100000 by 100000"},
        {R"({"board":{"width":2,"height":1e300}})", "too large"},
        {R"({"image":{"size":"wide,2"}})", "wide,2"},
        {R"({"image":{"offset":"nan,0"}})", "nan,0"},
        {R"({"pieces":[{"palette":"1,x"}]})", "1,x"},
        {R"({"pieces":[{"offsets":["2147483647,0"]}]})", "2147483647,0"},
        {R"({"weeklyPuzzleOffset":"0,-2147483648"})", "-2147483648"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { Read(text); }, ThrowsMessage<std::runtime_error>(HasSubstr(message))) << text;
}

TEST(WorldProperties, WritesItsOptionalKeysOnlyWhenSet) {
    const std::string common = R"({"id":"a","name":"n","icon":"i","difficulty":2,"bundle":"b","embedded":true,)"
                               R"("sourcePath":"s","levels":7,)";
    // The common part ends in a comma, so either ending completes the object. The first shows that
    // availability is written even when false, while the product, the new mark and the weekly
    // puzzle vanish when unset.
    for (const char* rest : {R"("starThreshold":5,"price":30,"available":false})",
                             R"("productID":"p","starThreshold":5,"price":30,"available":true,"new":true,)"
                             R"("weeklyPuzzle":{"year":2026,"week":53,"thumbnail":"t"}})"})
        EXPECT_EQ(WriteJson(WorldProperties::Deserialize(ParseJson(common + rest)).Serialize()), common + rest);
    EXPECT_EQ(WorldProperties::Deserialize(Json::object()), WorldProperties{});
}

TEST(WeeklyBoard, EveryRegionShowsItsOwnPartOfOnePicture) {
    const ImageProperties whole{.path = "", .size = Vec2(1255.5f)};
    for (const Vec2i& offset : {Vec2i(0, 0), Vec2i(6, 5), Vec2i(10, 2)}) {
        const Vec2i cell(3, 2);
        // The same cell is located twice: by its position in a level of default size, and by its
        // position on the weekly board after adding the offset. With offset 6,5 cell 3,2 is the
        // week's cell 9,7.
        const Vec2 inLevel = WeeklyBoard::PlacePicture("", offset)
                                 .ToPicture(HexGrid::GetCenteredPixelPosition(cell, BoardProperties::DEFAULT_SIZE));
        const Vec2 inWeek = whole.ToPicture(HexGrid::GetCenteredPixelPosition(offset + cell, WeeklyBoard::SIZE));
        EXPECT_LT(glm::distance(inLevel, inWeek), 1e-5f);
    }
}

} // namespace
