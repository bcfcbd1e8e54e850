/*
 * Searches by trial for a way to cut a level's board: each random cut is sorted by size, tested
 * for sizes and fairness, renumbered, and only then given a palette and perhaps a decoy. The cheap
 * tests come first because making the pieces is the slow step. The level is written to only after
 * a whole attempt has passed, so a failed search leaves it as it was.
 */
#include "content/worlds/LevelCutter.h"

#include "authoring/generators/PiecesGenerator.h"
#include "content/worlds/Fairness.h"

namespace content {

using namespace authoring;
using namespace engine;
using namespace puzzle;

namespace {

using Cut = std::vector<Fairness::Cells>;

/// A cut takes microseconds, a palette that fails milliseconds, and another picture a tenth of a second.
constexpr int MAX_CUTS = 4000;
constexpr int MAX_PALETTES = 40;
constexpr int MIN_PIECE_SIZE = 2;
/// How many cells a piece may have beyond the average.
constexpr int SIZE_SPREAD = 2;

// With 23 cells and 4 pieces the average is 6, so sizes of 5 to 7 are asked for, while Suits lets
// 2 to 8 through.
PiecesGeneratorParams GetCutParams(const Challenge& challenge, int averageSize) {
    return {.pieceCountMin = challenge.pieceCount,
            .pieceCountMax = challenge.pieceCount,
            .pieceSizeMin = averageSize - 1,
            .pieceSizeMax = averageSize + 1};
}

/// A decoy has one cell more than its drawn size.
PiecesGeneratorParams GetDecoyParams(const Challenge& challenge) {
    // The chance is 1 or 0, so whether to make a decoy is not left to luck; drawn sizes of 2 and 3
    // give decoys of 3 and 4 cells.
    return {.pieceSizeMin = 2, .pieceSizeMax = 3, .fakePiece = challenge.decoy ? 1.0f : 0.0f};
}

/// Largest first.
Cut CollectPieces(const BoardProperties& board) {
    Cut cut;
    for (const Vec2i& cell : board.GetCells()) {
        const auto index = static_cast<std::size_t>(board.GetCell(cell));
        // An index that no cell uses leaves an empty piece, which sorts to the end and is refused
        // by Suits as too small.
        cut.resize(std::max(cut.size(), index + 1));
        cut[index].push_back(cell);
    }
    // The sort is stable, so pieces of equal size keep the order of their old indices.
    std::ranges::stable_sort(cut, std::greater(), [](const auto& cells) { return cells.size(); });
    return cut;
}

bool Suits(const Cut& cut, const Challenge& challenge, int averageSize) {
    // The cut is sorted, so its last piece is the smallest and its first the largest. The count is
    // compared first, before either is read.
    if (std::ssize(cut) != challenge.pieceCount || std::ssize(cut.back()) < MIN_PIECE_SIZE ||
        std::ssize(cut.front()) > averageSize + SIZE_SPREAD)
        return false;
    // A tutorial's hand takes pieces 0 and 1 to the first two hints, so no tie may leave their order open.
    const auto outranksNext = [&](std::size_t i) { return i + 1 >= cut.size() || cut[i].size() > cut[i + 1].size(); };
    // Sizes 6, 5, 4 pass, but 6, 5, 5 fail, as pieces 1 and 2 tie. The last piece has no next one
    // and passes.
    return challenge.tutorial.empty() || (outranksNext(0) && outranksNext(1));
}

// A piece's place in the sorted cut becomes its index on the board, which is how the largest comes
// to be piece 0.
BoardProperties ToBoard(const Cut& cut, Vec2i size) {
    BoardProperties board(size);
    for (int index = 0; index < std::ssize(cut); ++index) {
        for (const Vec2i& cell : cut[index])
            board.SetCell(cell, index);
    }
    return board;
}

Cut GetShownCells(const PiecesGenerator::Pieces& pieces) {
    Cut shown;
    for (const PieceProperties& piece : pieces)
        shown.push_back(piece.GetCellsAt(piece.board));
    return shown;
}

} // namespace

bool CutLevel(LevelProperties& level, const Challenge& challenge, const Bitmap& picture, Random& random) {
    // The picture is sampled once here, and every attempt below reuses the samples.
    const Fairness fairness(level, picture);
    const int averageSize = RoundToInt(static_cast<double>(level.board.GetCells().size()) / challenge.pieceCount);
    const PiecesGeneratorParams params = GetCutParams(challenge, averageSize);
    // `cuts` counts every attempt, `palettes` only those that got as far as MakePieces; the search
    // ends at whichever limit comes first.
    for (int cuts = 0, palettes = 0; cuts < MAX_CUTS && palettes < MAX_PALETTES; ++cuts) {
        const Cut cut = CollectPieces(PiecesGenerator::Cut(level.board, params, random));
        if (!Suits(cut, challenge, averageSize) || !fairness.IsFair(cut))
            continue;
        ++palettes;
        const BoardProperties board = ToBoard(cut, level.board.size());
        auto pieces = PiecesGenerator::MakePieces(board, GetDecoyParams(challenge), random);
        // Fairness is judged again because the pieces may now include a decoy, which must be
        // neither blank nor a twin of a real piece. The last piece shows whether the decoy asked
        // for was made.
        if (!pieces || pieces->back().fake != challenge.decoy || !fairness.IsFair(GetShownCells(*pieces)))
            continue;
        level.board = board;
        level.pieces = std::move(*pieces);
        level.tutorial = challenge.tutorial;
        return true;
    }
    return false;
}

} // namespace content
