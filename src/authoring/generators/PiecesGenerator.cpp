/*
 * Cuts a board's shape into pieces and makes palette records of them. Random walks claim cells for
 * each planned size, a repair pass hands out the cells they missed, and the pieces are then read
 * back from the board by index. A decoy, if one is drawn, joins before the turning and placing, so
 * it goes through both like the others. All steps draw from one random source, so adding or moving
 * a draw changes the puzzle that a seed gives.
 */
#include "authoring/generators/PiecesGenerator.h"

#include "authoring/generators/PaletteLayout.h"
#include "foundation/utils/Picks.h"
#include "puzzle/grid/HexGrid.h"

#include <numeric>

namespace authoring::PiecesGenerator {

using namespace engine;
using namespace foundation;
using namespace puzzle;

namespace {

/// Marks a cell that no piece has taken yet.
constexpr int PLAYABLE_PIECE = -3;
constexpr int MAX_DECOY_TRIES = 1000;

int DrawPieceSize(const PiecesGeneratorParams& params, Random& random) {
    // The upper end of Range is left out, hence the + 1. Without single-tile pieces, a minimum of
    // 1 is raised to 2.
    return random.Range(std::max(params.pieceSizeMin, params.allowSingleTilePieces ? 1 : 2), params.pieceSizeMax + 1);
}

std::vector<int> PlanSizes(const PiecesGeneratorParams& params, Random& random) {
    std::vector<int> sizes(std::max(0, random.Range(params.pieceCountMin, params.pieceCountMax + 1)));
    for (int& size : sizes)
        size = DrawPieceSize(params, random);
    // The largest pieces walk first, while the most cells are still free.
    std::ranges::sort(sizes, std::greater());
    return sizes;
}

/// Walks over free cells from a random one, until the piece has its size or is boxed in.
void WalkPiece(BoardProperties& board, int index, int size, Random& random) {
    // The walk goes on only from the cell it took last, so it can stop short of `size` although
    // free cells touch an earlier part of the piece. On a full board there is no first cell and
    // nothing is written.
    auto cell = Utils::GetRandomElement(board.GetCells(PLAYABLE_PIECE), random);
    for (int taken = 1; cell; ++taken) {
        board.SetCell(*cell, index);
        if (taken >= size)
            return;
        auto free = HexGrid::GetNeighbors(*cell, {0, 0}, board.size());
        std::erase_if(free, [&](Vec2i next) { return board.GetCell(next) != PLAYABLE_PIECE; });
        cell = Utils::GetRandomElement(free, random);
    }
}

/// Gives each cell that the walks missed to the neighbouring piece planned smallest, or makes it a piece of its own.
void Repair(BoardProperties& board, std::vector<int> plannedSizes) {
    for (const Vec2i& cell : board.GetCells(PLAYABLE_PIECE)) {
        std::optional<int> owner;
        for (const Vec2i& next : HexGrid::GetNeighbors(cell, {0, 0}, board.size())) {
            const int index = board.GetCell(next);
            // Planned sizes are compared, not the cells really taken: between neighbours planned
            // as 5 and 3 the cell goes to the 3, and a tie keeps the first one met.
            if (index >= 0 && (!owner || plannedSizes[index] < plannedSizes[*owner]))
                owner = index;
        }
        if (!owner) {
            // Cells are left over only when each planned walk found a start, so all planned
            // indices are in use and the next number leaves no gap.
            owner = static_cast<int>(plannedSizes.size());
            plannedSizes.push_back(1);
        }
        board.SetCell(cell, *owner);
    }
}

std::vector<Vec2i> WalkDecoy(int steps, Random& random) {
    std::vector<Vec2i> shape{{0, 0}};
    std::array directions{0, 1, 2, 3, 4, 5};
    // Each step adds the first unvisited neighbour in shuffled order, so the shape has up to steps
    // + 1 cells. Once it is boxed in, the remaining steps add nothing.
    for (int step = 0; step < steps; ++step) {
        Utils::Shuffle(directions, random);
        for (const int direction : directions) {
            const Vec2i next = HexGrid::GetNeighbor(shape.back(), direction);
            if (std::ranges::find(shape, next) == shape.end()) {
                shape.push_back(next);
                break;
            }
        }
    }
    return shape;
}

bool FitsSomewhere(const std::vector<Vec2i>& shape, const BoardProperties& board) {
    return std::ranges::any_of(board.GetCells(), [&](Vec2i origin) {
        return std::ranges::all_of(shape, [&](Vec2i offset) { return board.IsPlayable(origin + offset); });
    });
}

/// A shape that looks as if it could belong, showing the middle of the picture.
std::optional<DraftPiece> MakeDecoy(const BoardProperties& board, const PiecesGeneratorParams& params, Random& random) {
    for (int tries = 0; tries < MAX_DECOY_TRIES; ++tries) {
        auto shape = WalkDecoy(DrawPieceSize(params, random), random);
        if (!FitsSomewhere(shape, board))
            continue;
        for (Vec2i& cell : shape)
            cell = HexGrid::AddOffset(cell, board.size() / 2);
        DraftPiece decoy = DraftPiece::FromCells(std::move(shape));
        decoy.record.fake = true;
        return decoy;
    }
    return std::nullopt;
}

std::vector<int> ShuffledIndices(std::size_t count, Random& random) {
    std::vector<int> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    Utils::Shuffle(indices, random);
    return indices;
}

void RotateSome(std::vector<DraftPiece>& pieces, const PiecesGeneratorParams& params, Random& random) {
    // The upper end is left out here: a minimum of 1 and a maximum of 3 turn one or two pieces.
    // The shuffled order keeps a piece from being picked twice, and each turn is at least one
    // step.
    const int count = random.Range(params.rotatedPiecesMin, params.rotatedPiecesMax);
    const auto order = ShuffledIndices(pieces.size(), random);
    for (int i = 0; i < count && i < std::ssize(order); ++i)
        pieces[order[i]].Rotate(random.Range(1, HexGrid::DIRECTIONS));
}

} // namespace

Result Generate(const BoardProperties& layout, const PiecesGeneratorParams& params, Random& random) {
    BoardProperties board = Cut(layout, params, random);
    auto pieces = MakePieces(board, params, random);
    return {std::move(board), std::move(pieces)};
}

BoardProperties Cut(const BoardProperties& layout, const PiecesGeneratorParams& params, Random& random) {
    BoardProperties board(layout.size());
    for (const Vec2i& cell : layout.GetCells())
        board.SetCell(cell, PLAYABLE_PIECE);
    const auto sizes = PlanSizes(params, random);
    for (int index = 0; index < std::ssize(sizes); ++index)
        WalkPiece(board, index, sizes[index], random);
    Repair(board, sizes);
    return board;
}

std::optional<Pieces> MakePieces(const BoardProperties& board, const PiecesGeneratorParams& params, Random& random) {
    std::vector<DraftPiece> drafts;
    // The next index to look for equals the number of drafts so far, so a gap in the numbering
    // would end the loop early and lose the later pieces.
    for (auto cells = board.GetCells(0); !cells.empty(); cells = board.GetCells(static_cast<int>(drafts.size())))
        drafts.push_back(DraftPiece::FromCells(cells));
    if (drafts.empty())
        return std::nullopt;

    if (random.Value() < params.fakePiece) {
        auto decoy = MakeDecoy(board, params, random);
        if (!decoy)
            return std::nullopt;
        drafts.push_back(std::move(*decoy));
    }
    RotateSome(drafts, params, random);
    if (!PlaceOnPalette(drafts, random))
        return std::nullopt;

    Pieces pieces;
    for (const int color : ShuffledIndices(drafts.size(), random)) {
        // The records keep the order of the board's indices and only the colours are shuffled: an
        // order of 2, 0, 1 gives piece 0 the colour 2.
        pieces.push_back(std::move(drafts[pieces.size()].record));
        pieces.back().color = color;
    }
    return pieces;
}

} // namespace authoring::PiecesGenerator
