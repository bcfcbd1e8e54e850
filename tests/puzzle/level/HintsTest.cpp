/*
 * Follows hints from being asked for to being paid, shown, hidden and saved. Each test opens a
 * table, calls ShowHint and reads back which hint pieces are visible, what the player has left and
 * what analytics recorded. The sample level's real pieces have 3, 3, 4 and 2 cells, which decides
 * the order that the tests expect.
 */
#include "puzzle/PuzzleTable.h"
#include "puzzle/board/Board.h"
#include "puzzle/hints/HintPiece.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace puzzle;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The pieces whose hints can be seen.
std::vector<int> Hinted(const PuzzleTable& table) {
    std::vector<int> pieces;
    // Hint objects that are not showing are found as well, so visibility is judged by alpha. The
    // list does not follow the order in which hints were shown.
    for (const HintPiece* hint : table.level().object().GetComponentsInChildren<HintPiece>()) {
        if (hint->object().GetComponentInChildren<PieceVisual>()->alpha() > 0)
            pieces.push_back(hint->piece().index());
    }
    return pieces;
}

TEST(Hints, ComeInTheConfiguredOrderAndNeverForADecoy) {
    // "Small_est" must still count as smallest and begin with piece 3, of two cells. An unknown
    // word falls back to the largest, piece 2. The decoy has a single cell and would come first if
    // it were counted.
    for (const auto& [order, first] : {std::pair("Small_est", 3), std::pair("anything", 2)}) {
        PuzzleTable table(Json{{"game.hint.order", order}});
        table.Open();
        table.level().ShowHint(true, false);
        EXPECT_THAT(Hinted(table), ElementsAre(first));
        const Vec2 place = table.level().board().GetCellPosition(table.piece(first).properties().board);
        // Index 0 here must lead to the place of the piece hinted first, not to that of piece 0.
        EXPECT_LT(glm::distance(table.level().GetBoardPosition(0), place), 0.01f);

        while (table.level().CanShowHint())
            table.level().ShowHint(true, false);
        EXPECT_THAT(Hinted(table), ElementsAre(0, 1, 2, 3));
    }
}

TEST(Hints, GrowDearerWithEachPaidOneAndAreSaved) {
    PuzzleTable table;
    table.Open();
    std::vector<int> balances;
    // Paid hints cost 10, 20 and 30, so 100 coins become 90, 70 and 40. The free one in between
    // does not raise the price. After four hints each real piece has one, and the fifth call takes
    // nothing.
    for (const bool free : {false, true, false, false, false}) {
        table.level().ShowHint(free, true);
        balances.push_back(table.player().coins());
    }
    EXPECT_THAT(balances, ElementsAre(90, 90, 70, 40, 40)) << "the fifth has nothing to show";
    EXPECT_EQ(table.level().hintPrice(), 30);
    EXPECT_EQ(table.Reported("transaction").size(), 3u);
    // The third hint shown is the second paid one. Its event counts the two hints before it, but
    // gives the balance after paying 20.
    EXPECT_EQ(table.Reported("powerUpUsed").at(2), nlohmann::json::parse(R"({
        "powerUpName": "hint", "levelName": "001-001", "levelType": "basic", "worldName": "first", "resetsUsed": 0,
        "timeInLevel": 0, "movesUsed": 0, "hintsUsed": 2, "userStarBalance": 0, "userCoinBalance": 70})"));

    table.Restart();
    EXPECT_EQ(table.player().coins(), 40);
    // The free hint counts as used too.
    EXPECT_EQ(table.player().hintsUsed, 4);
}

TEST(Hints, AreRefusedToAPlayerWhoCannotPay) {
    // One coin short of the first price.
    PuzzleTable table(Json{{"profile.initialCoins", 9}});
    table.Open();
    table.level().ShowHint(false, false);
    EXPECT_THAT(Hinted(table), IsEmpty());
    EXPECT_EQ(table.player().coins(), 9);
    EXPECT_THAT(table.Reported("powerUpUsed"), IsEmpty());
}

TEST(Hints, SkipPiecesThatLieCorrectlyAndHideOnlyWhileTheirPieceDoes) {
    PuzzleTable table;
    table.Open();
    // With the largest piece in place the hint passes to the next, and of the equal pieces 0 and 1
    // it takes the first.
    table.PlaceCorrectly(2);
    table.level().ShowHint(false, true);
    // A piece on the wrong cells does not hide its hint.
    table.DragPiece(0, {1, 0});
    EXPECT_THAT(Hinted(table), ElementsAre(0));
    table.PlaceCorrectly(0);
    EXPECT_THAT(Hinted(table), IsEmpty());
    table.TapAt(table.piece(0).object().worldPosition());
    EXPECT_THAT(Hinted(table), ElementsAre(0));
    table.PlaceCorrectly(0);
    // Resetting sends the piece home but does not take back a hint already given.
    table.level().Reset();
    EXPECT_THAT(Hinted(table), ElementsAre(0));

    table.Open(1);
    EXPECT_THAT(Hinted(table), IsEmpty());
    // The price starts over with each level.
    EXPECT_EQ(table.level().hintPrice(), 10);
}

} // namespace
