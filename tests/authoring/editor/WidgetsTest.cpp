/*
 * Drives the board and picture editors by queued input or direct calls, then reads their state
 * back. The fixture looks both widgets up for each test, once its test editor base exists. Pushed
 * input takes effect when a step runs, so a test steps or waits before it looks at the result.
 */
#include "authoring/editor/widgets/BoardEditor.h"
#include "authoring/editor/widgets/ImageEditor.h"
#include "engine/input/Input.h"
#include "support/LogWatch.h"
#include "support/TestEditor.h"

#include <gmock/gmock.h>

using namespace authoring;
using namespace engine;
using namespace puzzle;
using testing::ElementsAre;

namespace {

class EditorWidgets : public testing::Test, public support::TestEditor {
protected:
    void DragWithSecondaryButton(Vec2 from, Vec2 to) {
        runtime().input().Push(input::PointerDown{from, PointerButton::SECONDARY});
        runtime().input().Push(input::PointerMove{to});
        runtime().input().Push(input::PointerUp{to, PointerButton::SECONDARY});
        Step();
    }

    BoardEditor& board = Get("BoardEditor").Require<BoardEditor>();
    ImageEditor& picture = Get("ImageEditor").Require<ImageEditor>();
};

TEST_F(EditorWidgets, ADragPaintsTheStateThatItsPressGave) {
    Key("2");
    EXPECT_TRUE(Find("OutlinePieces"));
    Tap("ButtonBoardReset");
    Drag(CellPosition({0, 2}), CellPosition({0, 3}));
    Drag(CellPosition({0, 0}), CellPosition({0, 4}));
    EXPECT_EQ(board.playableCells(), 5);
    // Cell 2 is on, so this press switches cells off: 2, 3 and 4 go out, and only 0 and 1 are
    // left.
    Drag(CellPosition({0, 2}), CellPosition({0, 6}));
    MoveTo(CellPosition({0, 1}));
    DragWithSecondaryButton(CellPosition({0, 1}), CellPosition({0, 0}));
    EXPECT_THAT(board.board().GetCells(), ElementsAre(Vec2i(0, 0), Vec2i(0, 1)));
    EXPECT_FALSE(Find("OutlinePieces"));
}

TEST_F(EditorWidgets, OnlyCellsThatAreOnCountAsUncovered) {
    BoardProperties shape(BoardProperties::DEFAULT_SIZE);
    shape.SetCell({4, 3}, BoardProperties::LOCKED_CELL);
    board.Load(shape);
    // The cell's left and right edges are at whole and half units, and so exact.
    const Vec2 center = HexGrid::GetCenteredPixelPosition({4, 3}, shape.size());
    // The two calls differ by one unit in all, which is enough to take the same area from covering
    // the cell to missing it.
    board.UpdateCoveredCells(center + Vec2(0.5f, 0), {110, 200});
    EXPECT_EQ(board.uncoveredCells(), 0);
    board.UpdateCoveredCells(center - Vec2(0.5f, 0), {110, 200});
    EXPECT_EQ(board.uncoveredCells(), 1);

    support::ExpectWarning("Can only edit 9x7 boards.");
    // Had this full board been accepted, the count would be 81 instead of the 1 from the board
    // loaded before.
    board.Load(BoardProperties({9, 9}, 0));
    EXPECT_EQ(board.playableCells(), 1);
    board.Reset();
    EXPECT_EQ(board.uncoveredCells(), 0);
}

TEST_F(EditorWidgets, ACornerMakesASquareAndLeavesTheOppositeOneWhereItIs) {
    const std::pair<const char*, const char*> corners[] = {{"HandleTopLeft", "HandleBottomRight"},
                                                           {"HandleTopRight", "HandleBottomLeft"},
                                                           {"HandleBottomLeft", "HandleTopRight"},
                                                           {"HandleBottomRight", "HandleTopLeft"}};
    for (const auto& [dragged, opposite] : corners) {
        picture.Load("", {.size = {500, 300}});
        const Vec2 fixed = Get(opposite).worldPosition();
        // Gripping 8 units off the handle's centre shows that the corner keeps its distance to the
        // pointer and does not jump to it.
        const Vec2 grip = Get(dragged).worldPosition() + Vec2(8);
        // The pointer goes 150 inwards across and 120 outwards along the height: 500 x 300 would
        // become 350 x 420, and the longer side, 420, sets the square.
        Drag(grip, grip + glm::sign(grip - fixed) * Vec2(-150, 120));
        EXPECT_NEAR(glm::distance(picture.image().size, Vec2(420)), 0, 0.01) << dragged;
        EXPECT_NEAR(glm::distance(Get(opposite).worldPosition(), fixed), 0, 0.01) << dragged;
    }
}

TEST_F(EditorWidgets, ThePictureNeverShrinksOutOfReach) {
    picture.Load("", {.size = {500, 300}});
    Scroll(picture.object().worldPosition(), -1000);
    // Both sides lose the same 200 units, until the shorter one reaches the minimum of 100.
    EXPECT_EQ(picture.image().size, Vec2(300, 100));
    Drag(Get("HandleTopLeft").worldPosition(), Get("HandleBottomRight").worldPosition());
    EXPECT_EQ(picture.image().size, Vec2(100));
}

TEST_F(EditorWidgets, OneArrowKeyAtATimeMovesThePictureWhileItIsBeingPlaced) {
    const Vec2 start = picture.image().offset;
    DragWithSecondaryButton(CellPosition({4, 3}), CellPosition({4, 4}));
    runtime().input().Push(input::KeyDown{Key::UP});
    runtime().input().Push(input::KeyDown{Key::LEFT});
    Wait(0.5);
    // Both keys are down, yet the picture goes 50 units left and none up.
    EXPECT_NEAR(glm::distance(picture.image().offset, start + Vec2(-50, 0)), 0, 0.05);

    OpenPopup("ButtonLevelSelection", "levelEditorLevelSelection");
    // Neither key is released, so the picture would move on if the popup did not hold it. The
    // offset is read after opening, as it may change until then.
    const Vec2 behindPopup = picture.image().offset;
    Wait(0.5);
    EXPECT_EQ(picture.image().offset, behindPopup);
    Key("Escape");
    Step();
    EXPECT_LT(picture.image().offset.x, behindPopup.x);
}

} // namespace
