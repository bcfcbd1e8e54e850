/*
 * Checks generated puzzles by their rules instead of by stored results: random layouts go through
 * the generator, and helpers test that pieces are connected, lie apart on the palette and cover
 * the board once turned back. The remaining tests pin the compact ID, repetition for a seed, and
 * the edge cases of small boards, piece anchors and an overfull palette.
 */
#include "authoring/generators/PiecesGenerator.h"

#include "authoring/generators/PaletteLayout.h"
#include "puzzle/grid/HexGrid.h"

#include <gmock/gmock.h>

using namespace authoring;
using namespace engine;
using namespace puzzle;
using testing::ElementsAre;

namespace {

constexpr PiecesGeneratorParams USUAL{.seed = 42,
                                      .width = 9,
                                      .height = 7,
                                      .pieceCountMin = 4,
                                      .pieceCountMax = 7,
                                      .pieceSizeMin = 1,
                                      .pieceSizeMax = 7,
                                      .allowSingleTilePieces = true};

/// A blob with holes, sometimes in several parts, on a board whose middle column may be odd or even.
BoardProperties MakeLayout(Random& random) {
    const int width = random.Range(5, 10);
    BoardProperties layout({width, 7});
    for (const Vec2i& cell : HexGrid::GetSpiral(layout.size() / 2, 2, HexGrid::CONCENTRIC)) {
        if (random.Value() < 0.85f)
            layout.SetCell(cell, random.Range(0, 2) ? 5 : BoardProperties::LOCKED_CELL);
    }
    return layout;
}

bool Touch(Vec2i a, Vec2i b) {
    // Neighbouring centres lie one cell height apart, and the extra unit absorbs rounding. A cell
    // also touches itself, so a check for touching finds overlaps too.
    return glm::distance(HexGrid::GetPixelPosition(a), HexGrid::GetPixelPosition(b)) < HexGrid::CELL_DY + 1;
}

// Takes a copy because it reorders the cells, and needs at least one of them.
bool IsConnected(std::vector<Vec2i> cells) {
    // Cells before this mark are known to be reached. Each of them in turn pulls its neighbours in
    // front of the mark, and the search ends when it catches up. With A, C, B in a row A-B-C, A
    // pulls in B, then B pulls in C.
    auto unreached = cells.begin() + 1;
    for (auto cell = cells.begin(); cell != unreached; ++cell)
        unreached = std::partition(unreached, cells.end(), [&](Vec2i other) { return Touch(*cell, other); });
    return unreached == cells.end();
}

void ExpectApartOnPalette(const PiecesGenerator::Pieces& pieces) {
    std::vector<Vec2i> taken;
    for (const PieceProperties& piece : pieces) {
        const auto cells = piece.GetCellsAt(piece.palette);
        for (const Vec2i& cell : cells) {
            EXPECT_TRUE(BoardProperties(PALETTE_SIZE).Contains(cell));
            EXPECT_TRUE(std::ranges::none_of(taken, [&](Vec2i other) { return Touch(cell, other); }));
        }
        // Added after the whole piece is checked, since the cells of one piece do touch each
        // other.
        taken.insert(taken.end(), cells.begin(), cells.end());
    }
}

/// The cells that a piece covers on the board once its turn is undone.
std::vector<Vec2i> GetSolvedCells(const PieceProperties& piece) {
    auto cells = piece.GetCellsAt(piece.board);
    for (Vec2i& cell : cells)
        cell = HexGrid::Rotate(cell, piece.board, piece.rotation);
    return cells;
}

TEST(PiecesGeneratorParams, SerializesToACompactID) {
    // The seed takes eight hex digits, 42 being 0000002a, and 9, 7, 4, 7, 1, 7 follow with one
    // digit each, in the order of the fields above.
    EXPECT_EQ(USUAL.Serialize(), "030000002a9747170001");
    EXPECT_EQ((PiecesGeneratorParams{.seed = -1, .width = 99, .height = -4, .fakePiece = 0.25f}.Serialize()),
              "03ffffffff10000000020");
}

TEST(PiecesGenerator, MakesASolvablePuzzleOfAnyShape) {
    int made = 0;
    int turned = 0;
    for (int seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        const BoardProperties layout = MakeLayout(random);
        PiecesGeneratorParams params = USUAL;
        params.fakePiece = seed % 2 ? 1.0f : 0.0f;
        // This replaces all the parameters, the decoy setting included, so the checks below read
        // params and not the seed's parity.
        if (seed % 15 == 0)
            params = {.pieceCountMin = 5, .pieceCountMax = 5, .pieceSizeMax = 3, .rotatedPiecesMin = 2};

        const auto [board, pieces] = PiecesGenerator::Generate(layout, params, random);
        // Stands before the skip, because a run that finds no pieces must still return the
        // layout's cells.
        EXPECT_EQ(board.GetCells(), layout.GetCells());
        if (!pieces)
            continue;
        ++made;
        EXPECT_EQ(pieces->back().fake, params.fakePiece > 0);
        ExpectApartOnPalette(*pieces);
        std::size_t covered = 0;
        for (int index = 0; index < std::ssize(*pieces); ++index) {
            const PieceProperties& piece = (*pieces)[index];
            const auto cells = GetSolvedCells(piece);
            EXPECT_EQ(piece.tileOffsets.front(), Vec2i(0));
            EXPECT_TRUE(IsConnected(cells));
            // The board holds a piece's index in the cells that it solves. A decoy has no such
            // cells and is exempt.
            EXPECT_TRUE(piece.fake || std::ranges::is_permutation(cells, board.GetCells(index)));
            EXPECT_EQ(std::ranges::count(*pieces, piece.color, &PieceProperties::color), 1);
            covered += piece.fake ? 0 : cells.size();
            turned += piece.rotation != 0;
        }
        // Each real piece matches its own cells, so an equal total means that no cell is left
        // without a piece.
        EXPECT_EQ(covered, layout.GetCells().size());
    }
    // 20 of the 300 seeds use the tight plan of five pieces with at most three cells. Even if the
    // other 280 all succeed, one of those must too.
    EXPECT_GT(made, 280);
    EXPECT_GT(turned, 0);
}

TEST(PiecesGenerator, RepeatsItselfForASeed) {
    // The seed inside USUAL is 42 for both, so the random source passed in is what makes the
    // results differ.
    const auto generate = [](int seed) {
        Random random(seed);
        return PiecesGenerator::Generate(BoardProperties({5, 4}, 0), USUAL, random).pieces.value();
    };
    EXPECT_EQ(generate(7), generate(7));
    EXPECT_NE(generate(7), generate(8));
}

TEST(PiecesGenerator, CopesWithBoardsTooSmallForThePlan) {
    Random random(1);
    const auto single = PiecesGenerator::Generate(BoardProperties(), USUAL, random).pieces.value();
    // The plan asks for at least four pieces, but a board with one cell can give just one.
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].board, Vec2i(4, 3));
    EXPECT_EQ(single[0].palette, Vec2i(8, 3));

    PiecesGeneratorParams withDecoy = USUAL;
    withDecoy.fakePiece = 1;
    EXPECT_FALSE(PiecesGenerator::Generate(BoardProperties(), withDecoy, random).pieces);
    EXPECT_FALSE(PiecesGenerator::Generate(BoardProperties({9, 7}), USUAL, random).pieces);
}

TEST(DraftPiece, IsAnchoredNearItsMiddleAndKeepsItsShapeInAnyColumn) {
    EXPECT_EQ(DraftPiece::FromCells({{2, 0}, {2, 1}, {2, 2}}).pivot(), Vec2i(2, 1));
    // Two cells have no middle one, and here the second is taken.
    EXPECT_EQ(DraftPiece::FromCells({{2, 0}, {2, 1}}).pivot(), Vec2i(2, 1));
    // Both pivots are in odd columns, one of them negative, where a plain remainder in C++ gives
    // -1 and not 1. The neighbour with the same row number is stored as (1, -1), so that the
    // offsets do not depend on the column.
    for (const int column : {-1, 1})
        EXPECT_THAT(DraftPiece::FromCells({{column + 1, 0}, {column, 0}}).record.tileOffsets,
                    ElementsAre(Vec2i(0, 0), Vec2i(1, -1)));
}

TEST(PaletteLayout, LeavesThePiecesAloneWhenTheyDoNotFit) {
    const auto block = [](Vec2i size) { return DraftPiece::FromCells(BoardProperties(size, 0).GetCells()); };
    // One piece is too long by itself, while the three blocks are too many together. In either
    // case no piece may keep a new position from the failed attempt.
    for (const auto& before : {std::vector{block({16, 1})}, std::vector(3, block({6, 5}))}) {
        auto pieces = before;
        Random random(1);
        EXPECT_FALSE(PlaceOnPalette(pieces, random));
        EXPECT_EQ(pieces, before);
    }
}

} // namespace
