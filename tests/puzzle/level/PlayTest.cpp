/*
 * Plays the sample level through pointer input and checks where pieces go, what counts as a win
 * and how levels come and go. The fixture is a test and a puzzle table in one, and opens the first
 * level in its constructor. Tests either use the driver's whole gestures, such as DragPiece and
 * TapAt, or take a drag apart with Grab, Hover and Release to look at it halfway. Later tests run
 * the victory and the change of levels by the clock, and the last two measure the drawn board.
 */
#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "puzzle/PuzzleTable.h"
#include "puzzle/board/Board.h"
#include "puzzle/board/Tile.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace puzzle;

namespace {

class Play : public testing::Test, public PuzzleTable {
protected:
    Play() { Open(); }

    Vec2 PositionOf(int index) const { return piece(index).object().worldPosition(); }
    // Both parts are needed: a piece still flying back has another state even when it is almost
    // there.
    bool IsHome(int index) const {
        return piece(index).state() == Piece::State::PALETTE &&
               glm::distance(PositionOf(index), level().GetPalettePosition(index)) < 0.01f;
    }
    void Grab(int index) {
        const Vec2 grip = PositionOf(index);
        Press(grip);
        // The position is read again after the press, because pressing lifts the piece away from
        // the pointer. Hover relies on this difference, so Grab must come first.
        m_held = grip - PositionOf(index);
    }
    /// Moves the grabbed piece over a cell, missing it by some of the board's units.
    void Hover(Vec2i cell, Vec2 miss = {}) {
        // Adding m_held puts the piece itself, not the pointer, over the cell. The miss is scaled
        // so that tests can give it in the board's own units, whatever the size of the window.
        MoveTo(level().board().GetCellPosition(cell) + miss * level().board().scale() + m_held);
    }
    std::vector<std::string> Footprint() const {
        std::vector<std::string> names;
        for (const auto& tile : level().board().object().Get("Footprint").children()) {
            // Tiles that are inactive or fully transparent are not part of what the player sees.
            if (tile->active() && tile->Require<Tile>().alpha() > 0)
                names.push_back(tile->name());
        }
        return names;
    }

    Vec2 m_held;
};

TEST_F(Play, APieceRisesAboveThePointerAndFollowsTheSlightestMovement) {
    const Vec2 grip = PositionOf(0) + Vec2(12, 0);
    Press(grip);
    // Piece 0 is three cells tall and positioned by its top one, so its lowest cell lies two rows
    // further down.
    const float lowestCell = PositionOf(0).y - 2 * HexGrid::CELL_DY * level().board().scale();
    // Two unscaled rows, 2 * 94.397, so the finger does not cover the piece.
    EXPECT_NEAR(lowestCell - grip.y, 188.79f, 0.01f);
    EXPECT_NEAR(PositionOf(0).x, grip.x - 12, 0.01f);
    EXPECT_FLOAT_EQ(piece(0).object().worldScale().x, level().board().scale());

    const Vec2 lifted = PositionOf(0);
    MoveTo(grip + Vec2(1, 2));
    // There is no dead zone to overcome: even a movement of one unit across and two up is followed
    // in full.
    EXPECT_LT(glm::distance(PositionOf(0), lifted + Vec2(1, 2)), 0.01f);
}

TEST_F(Play, TheFootprintAppearsNearFreeCellsAndHoldsOnForAWhile) {
    Grab(3);
    // The footprint first appears somewhere between 44 and 43 units from the cell, a little under
    // half a row.
    Hover({3, 2}, {0, -44});
    EXPECT_THAT(Footprint(), testing::IsEmpty());
    Hover({3, 2}, {0, -43});
    EXPECT_THAT(Footprint(), testing::ElementsAre("Footprint 2, 2", "Footprint 3, 2"));
    // Once shown it holds on much longer, and is lost only between 217 and 219 units.
    Hover({3, 2}, {0, -219});
    EXPECT_THAT(Footprint(), testing::IsEmpty());

    // Going over the cell first is what makes the next line work, since at 217 units a footprint
    // would not appear by itself. Releasing there still drops the piece on the cell shown.
    Hover({3, 2});
    Hover({3, 2}, {0, -217});
    Release();
    EXPECT_TRUE(piece(3).isInCorrectPose());
    EXPECT_LT(glm::distance(PositionOf(3), level().board().GetCellPosition({3, 2})), 0.01f);
    EXPECT_THAT(Footprint(), testing::IsEmpty());
}

TEST_F(Play, AWrongDropFliesBack) {
    PlaceCorrectly(0);
    // In turn: cells taken by piece 0, a third cell below the last row, the locked cell, and a
    // cell that is not part of the board's shape.
    const std::vector<std::pair<int, Vec2i>> drops{{1, {0, 0}}, {1, {2, 1}}, {DECOY, LOCKED_CELL}, {DECOY, {4, 2}}};
    for (const auto& [index, cell] : drops) {
        Grab(index);
        Hover(cell);
        Release();
        EXPECT_EQ(piece(index).state(), Piece::State::MOVING_TO_PALETTE);
        // Just longer than the flight back to the palette.
        Wait(0.11);
        EXPECT_TRUE(IsHome(index));
        EXPECT_FLOAT_EQ(piece(index).object().worldScale().x, 0.6f);
    }
    // Only the correct placement counts as a move, and none of the four failed drops.
    EXPECT_EQ(level().stats().moves, 1);
}

TEST_F(Play, ATapEvenAShakyOneSendsAPieceHomeAndFreesItsCells) {
    PlaceCorrectly(3);
    const Vec2 grip = PositionOf(3);
    Press(grip);
    MoveTo(grip + Vec2(3, 0));
    // Shows that the piece had been picked up and could have been dropped again on the spot. The
    // release must count as a tap all the same.
    ASSERT_THAT(Footprint(), testing::Not(testing::IsEmpty()));
    Release();
    Wait(0.11);
    EXPECT_TRUE(IsHome(3));

    // The decoy can take the cell only if piece 3 has given it up.
    DragPiece(DECOY, {3, 2});
    EXPECT_EQ(piece(DECOY).boardPosition(), Vec2i(3, 2));
}

TEST_F(Play, APressGoesToTheCellUnderItOnTheBoardAndIsGenerousInThePalette) {
    // At the palette's scale of 0.6 a cell reaches about 28 units up from its centre, so this
    // press is well outside the drawn hexagon.
    Press(PositionOf(DECOY) + Vec2(0, 45));
    EXPECT_EQ(piece(DECOY).state(), Piece::State::DRAGGING);
    Release();

    PlaceCorrectly(0);
    PlaceCorrectly(1);
    // Within the box of piece 1's first cell, which is drawn later, but inside the hexagon of piece 0's.
    Press(PositionOf(0) + Vec2(40, -10) * level().board().scale());
    EXPECT_EQ(piece(0).state(), Piece::State::DRAGGING);
    EXPECT_TRUE(piece(1).onBoard());
}

TEST_F(Play, NeitherASecondFingerNorTheRightButtonPicksAPieceUp) {
    // All three presses arrive in the same step. The right button's comes first and must not use
    // up the chance of the next one, which takes piece 0; the last then finds a piece already
    // held.
    runtime().input().Push(input::PointerDown{PositionOf(1), PointerButton::SECONDARY});
    runtime().input().Push(input::PointerDown{.position = PositionOf(0), .pointer = 1});
    runtime().input().Push(input::PointerDown{.position = PositionOf(2), .pointer = 2});
    Step();
    EXPECT_EQ(piece(0).state(), Piece::State::DRAGGING);
    EXPECT_TRUE(IsHome(1) && IsHome(2));
}

TEST_F(Play, ADecoyOnTheBoardBlocksTheWinAndOnlyAPlacementWins) {
    DragPiece(DECOY, SPARE_CELL);
    Solve();
    // All four real pieces lie correctly, and only the extra one on the spare cell stands in the
    // way.
    EXPECT_TRUE(level().IsSolvedIncorrectly());
    TapAt(PositionOf(DECOY));
    // Taking the decoy away leaves a finished board, but a win is looked for only when a piece is
    // placed, so even waiting brings none.
    Wait(2);
    EXPECT_FALSE(level().IsSolvedIncorrectly());
    EXPECT_TRUE(level().interactable());
    EXPECT_EQ(player().stars(), 0);

    // Dropping a piece again on its own place is placement enough.
    PlaceCorrectly(0);
    EXPECT_EQ(player().stars(), 1);
}

TEST_F(Play, PiecesOfOneShapeAreNotInterchangeable) {
    // The two pieces swap places. Every cell is covered as it would be in the solution, yet each
    // piece must lie on its own cells.
    DragPiece(0, {1, 0});
    DragPiece(1, {0, 0});
    PlaceCorrectly(2);
    PlaceCorrectly(3);
    EXPECT_FALSE(level().IsSolved());
    Solve();
    EXPECT_TRUE(level().IsSolved());
}

TEST_F(Play, ATurnedPieceKeepsItsTurnAndIsNeverCorrect) {
    LevelProperties turned = SampleLevel();
    // Turns are kept between 0 and 5, so -5 becomes 1.
    turned.pieces[3].rotation = -5;
    level().Load(turned, {});
    DragPiece(3, {3, 1});
    ASSERT_TRUE(piece(3).onBoard());
    EXPECT_EQ(piece(3).rotation(), 1);

    // Turned by one step, its second cell has moved from the upper left to the lower left.
    Press(level().board().GetCellPosition({2, 2}));
    EXPECT_EQ(piece(3).state(), Piece::State::DRAGGING);
    Release();
    // A single cell looks the same however it is turned, but the turn still rules out a correct
    // pose, so the solver gives up after placing the piece.
    turned.pieces[3].tileOffsets = {{0, 0}};
    level().Load(turned, {});
    EXPECT_THROW(Solve(), std::runtime_error);
    EXPECT_TRUE(piece(3).onBoard());
}

TEST_F(Play, AWinIsSavedAtOnceReportedAndCelebrated) {
    std::vector<std::string> heard;
    const auto victory = Level::events().OnVictory.Subscribe([&](Level&, bool) { heard.push_back("victory"); });
    const auto complete = Level::events().OnComplete.Subscribe([&](Level&, bool) { heard.push_back("complete"); });
    PlaceCorrectly(2);
    level().Reset();
    level().ShowHint(true, false);
    Wait(5);
    Solve();
    // One placement before the reset and four by the solver make five moves, so a reset does not
    // clear the count. The star balance is still 0 because the event is sent before the new star
    // is counted, and the free hint has cost nothing.
    EXPECT_THAT(Reported("levelCompleted"), testing::ElementsAre(nlohmann::json::parse(R"({
        "levelName": "001-001", "levelType": "basic", "worldName": "first", "previouslyCompleted": false,
        "resetsUsed": 1, "timeInLevel": 7, "movesUsed": 5, "hintsUsed": 1, "userStarBalance": 0,
        "userCoinBalance": 100})")));
    // The two events are apart in time: victory has come by now, and completion follows within the
    // next fifth of a second.
    Wait(0.8);
    EXPECT_THAT(heard, testing::ElementsAre("victory"));
    Wait(0.2);
    EXPECT_THAT(heard, testing::ElementsAre("victory", "complete"));

    Open(1);
    Solve();
    // Nothing is waited for between the win and the restart, so the second star is there only if
    // it was saved at once.
    Restart();
    EXPECT_EQ(player().stars(), 2);
}

TEST_F(Play, TappingAndSkippingAtAnyMomentOfTheVictoryCompletesOnceWithThePictureWhole) {
    int completions = 0;
    const auto complete = Level::events().OnComplete.Subscribe([&](Level&, bool) { ++completions; });
    // The interruptions come at different moments, from the win itself to well after it. At each,
    // a tap, two skips and a reset must neither pull the solved picture apart nor complete the
    // level a second time.
    for (const int frames : {0, 10, 20, 40, 50, 70}) {
        completions = 0;
        Open();
        Solve();
        Step(frames);
        TapAt(PositionOf(1));
        level().SkipAnimation();
        level().SkipAnimation();
        level().Reset();
        Wait(1);
        EXPECT_EQ(completions, 1) << frames;
        EXPECT_EQ(level().state(), Level::State::COMPLETE);
        EXPECT_TRUE(level().IsSolved());
        EXPECT_LT(glm::distance(PositionOf(1), level().board().GetCellPosition({1, 0})), 0.01f);
        EXPECT_LT(PositionOf(DECOY).y, 0) << "the palette has left";
    }
    // The same level was won six times and still gives a single star.
    EXPECT_EQ(player().stars(), 1);
}

TEST_F(Play, ALevelOpenedSolvedComesApartAtATouch) {
    Open(0, {.solved = true});
    EXPECT_TRUE(level().IsSolved());
    EXPECT_TRUE(IsHome(DECOY));
    // Touching one piece sends all four home, and this counts as one reset.
    TapAt(PositionOf(2));
    Wait(0.11);
    EXPECT_TRUE(IsHome(0) && IsHome(1) && IsHome(2) && IsHome(3));
    EXPECT_EQ(level().stats().resets, 1);
    Solve();
    EXPECT_EQ(player().stars(), 1);
}

TEST_F(Play, OneLevelLeavesAndTheNextEnters) {
    Solve();
    level().SkipAnimation();
    level().PlayExitingAnimation();
    Wait(0.3);
    EXPECT_EQ(level().state(), Level::State::DONE);
    // The level's own objects are gone once it has left, not just hidden.
    EXPECT_FALSE(Find("Background 0, 0"));

    Open(1, {.hidden = true});
    // A hidden level has not begun, so giving it up here must report nothing. The same call after
    // the entrance is reported.
    level().Abort();
    level().PlayEnteringAnimation();
    Wait(0.5);
    // The entrance ends between 0.5 and 0.65 seconds.
    EXPECT_TRUE(level().animating());
    Wait(0.15);
    EXPECT_TRUE(level().interactable());
    EXPECT_THAT(Reported("levelAborted"), testing::IsEmpty());
    level().Abort();
    EXPECT_EQ(Reported("levelAborted").at(0)["levelName"], "001-002");
    // The fixture's level and this one, each counted once.
    EXPECT_EQ(Reported("levelStarted").size(), 2u);
}

TEST_F(Play, ALevelCanBeReplacedWhileAPieceIsInTheAir) {
    level().ShowHint(true, true);
    // The tap leaves the decoy on its way back to the palette when the empty level replaces
    // everything. The wait is longer than that flight, so a leftover movement would have time to
    // show itself.
    TapAt(PositionOf(DECOY));
    level().Load(LevelProperties{}, {});
    Wait(0.2);
    EXPECT_FALSE(Find("Piece 4") || Find("Slot 4") || Find("HintPiece 2"));
    // An index without a piece gives the origin, whether it is too large or negative.
    EXPECT_EQ(level().GetPalettePosition(1), Vec2(0));
    EXPECT_EQ(level().GetBoardPosition(-1), Vec2(0));
}

TEST_F(Play, TheSolvedBoardShowsItsPictureUprightAndWithoutSeamsInAnyWindow) {
    // The soft edge, and building pieces again for each size, are meant: the first two sections of docs/choices.md.
    Solve();
    // The victory has to be over, or its animation would be in the captured frame.
    Wait(3);
    const ImageProperties image = SampleLevel().image;
    const SceneObject& cells = level().board().object().Get("Offset");
    Canvas& canvas = runtime().canvas();
    for (const Vec2i& window : {Vec2i(540, 960), Vec2i(1080, 1920), Vec2i(1280, 720)}) {
        canvas.SetPixelSize(window);
        Step();
        const Bitmap frame = Capture();
        ASSERT_EQ(frame.size(), window);
        // Between these two centres lies every joint of cells and of pieces.
        const Vec2i first = Vec2i(canvas.WorldToPixel(level().board().GetCellPosition({0, 0}))) + 1;
        const Vec2i last = Vec2i(canvas.WorldToPixel(level().board().GetCellPosition({3, 2}))) - 1;
        // Makes sure that the loops below have a real area to look at. With an empty one, worst
        // would stay 0 and the test would pass.
        ASSERT_GT(std::min(last.x - first.x, last.y - first.y), 100);
        float worst = 0;
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                // Half a pixel is added to sample at the pixel's centre, and the point is then
                // taken back into the space in which the picture is laid over the cells.
                const Vec2 point = cells.ToLocal(canvas.PixelToWorld(Vec2(x, y) + 0.5f));
                // The sample picture's colours are its coordinates, so the place in the picture,
                // from 0 to 1, times 255 is the red and green to expect. Blue is 255 throughout.
                const Vec3 expected(image.ToPicture(point) * 255.0f, 255);
                const Color32 color = frame.at(x, y);
                // Only the largest error is kept, so a bad frame gives one failure and not
                // thousands.
                worst = std::max(worst, glm::distance(Vec3(color.r, color.g, color.b), expected));
            }
        }
        EXPECT_LT(worst, 3) << window.x << "x" << window.y;
    }
}

TEST_F(Play, TheBoardFillsItsAreaAndFollowsIt) {
    SceneObject& area = Get("BoardArea");
    // With both anchors in one point the size set below is the area's actual size, whatever its
    // parent's.
    area.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    const Vec2 box = HexGrid::GetGridPixelDimensions({5, 3});
    // Width is the limit in the first case and height in the second. The smaller factor is 2 in
    // both, and the 120 units added must remain as margin.
    for (const Vec2& room : {Vec2(2, 3), Vec2(3, 2)}) {
        area.SetSize(box * room + 120.0f);
        Step();
        EXPECT_NEAR(level().board().scale(), 2, 0.001f);
        // Columns 1 and 3 lie half a row lower than column 2, so the middle of the grid is a
        // quarter row below the centre of {2, 1}. Giving the odd columns half the weight yields
        // just that point.
        const Vec2 middle = (level().board().GetCellPosition({1, 1}) + level().board().GetCellPosition({3, 1})) / 4.0f +
                            level().board().GetCellPosition({2, 1}) / 2.0f;
        EXPECT_LT(glm::distance(middle, area.worldPosition()), 0.01f);
    }
}

} // namespace
