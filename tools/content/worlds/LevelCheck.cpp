/*
 * Checks finished levels by throwing a std::runtime_error at the first rule they break, so a
 * normal return means that all the checks passed. A level goes through its pieces, then its board
 * and picture, then its palette, with no state shared between the three steps. A week is checked
 * separately, from the regions of its days alone, and that does not check the days as levels.
 */
#include "content/worlds/LevelCheck.h"

#include "puzzle/records/WeeklyBoard.h"

#include <fmt/format.h>

namespace content {

using namespace engine;
using namespace puzzle;

namespace {

/// The most columns and rows that the game's board shows.
constexpr int MAX_BOARD_SIDE = 9;

// The arguments are evaluated before the call even when the condition holds, so they must be valid
// in either case; only the formatting waits for a failure.
template <typename... Args>
void Require(bool condition, fmt::format_string<Args...> fault, Args&&... args) {
    if (!condition)
        throw std::runtime_error(fmt::format(fault, std::forward<Args>(args)...));
}

/// False, too, when a cell is listed twice.
bool IsConnected(std::vector<Vec2i> cells) {
    // Flood fill from the last cell, which needs a list that is not empty. Each cell moves from
    // `cells` to `reached` once a neighbour of it is reached, so whatever remains in `cells` is
    // cut off from the start.
    std::vector<Vec2i> reached{cells.back()};
    cells.pop_back();
    // `reached` grows inside the loop, so it is walked by index: push_back may invalidate
    // iterators.
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (int direction = 0; direction < HexGrid::DIRECTIONS; ++direction) {
            const Vec2i next = HexGrid::GetNeighbor(reached[i], direction);
            // A cell listed twice counts 2 and is never taken, and a second copy of the start is
            // already in `reached`. Either stays in `cells` and makes the result false.
            if (std::ranges::count(cells, next) == 1 && std::ranges::count(reached, next) == 0) {
                std::erase(cells, next);
                reached.push_back(next);
            }
        }
    }
    return cells.empty();
}

void CheckPieces(const LevelProperties& level) {
    for (int index = 0; index < std::ssize(level.pieces); ++index) {
        const PieceProperties& piece = level.pieces[index];
        // This comes before IsConnected, which reads the last cell of the piece.
        Require(!piece.tileOffsets.empty() && piece.tileOffsets.front() == Vec2i(0),
                "the offsets of piece {} do not begin with 0,0", index);
        Require(piece.rotation == 0, "piece {} is turned, and the player cannot turn it back", index);
        const auto cells = piece.GetCellsAt(piece.board);
        Require(IsConnected(cells), "piece {} is not connected", index);
        // A decoy has no cells of its own on the board, so only real pieces are compared. The
        // order of the cells does not matter, but a missing, extra or repeated one fails.
        Require(piece.fake || std::ranges::is_permutation(cells, level.board.GetCells(index)),
                "piece {} does not cover exactly its cells of the board", index);
    }
}

void CheckBoard(const LevelProperties& level) {
    const BoardProperties& board = level.board;
    Require(std::max(board.width(), board.height()) <= MAX_BOARD_SIDE, "the board is larger than {0} by {0}",
            MAX_BOARD_SIDE);
    Require(std::ranges::any_of(level.pieces, std::not_fn(&PieceProperties::fake)), "there is no real piece");
    // The small margin keeps rounding from failing a picture that ends exactly at the edge of a
    // cell.
    const Rect picture = Rect::FromCenter(level.image.offset, level.image.size).Expanded(0.01f);
    for (const Vec2i& cell : board.GetCells()) {
        const int index = board.GetCell(cell);
        // The range is tested first, as the board may hold a negative index or one past the last
        // piece.
        const bool covered = index >= 0 && index < std::ssize(level.pieces) && !level.pieces[index].fake;
        Require(covered || !board.IsPlayable(cell), "no piece covers cell {},{}", cell.x, cell.y);
        const Rect bounds = HexGrid::GetBounds(cell, board.size());
        Require(picture.Contains(bounds.min) && picture.Contains(bounds.max), "the picture does not cover cell {},{}",
                cell.x, cell.y);
    }
}

void CheckPalette(const LevelProperties& level) {
    BoardProperties palette(PALETTE_SIZE);
    for (int index = 0; index < std::ssize(level.pieces); ++index) {
        const PieceProperties& piece = level.pieces[index];
        for (const Vec2i& cell : piece.GetCellsAt(piece.palette)) {
            Require(palette.Contains(cell), "piece {} is not inside the palette", index);
            auto nearby = HexGrid::GetNeighbors(cell, {0, 0}, PALETTE_SIZE);
            // With the cell itself in the list, overlapping pieces fail as well as adjacent ones.
            nearby.push_back(cell);
            for (const Vec2i& next : nearby) {
                const int other = palette.GetCell(next);
                // Only earlier pieces are on the palette so far, yet no pair is missed: if pieces
                // 0 and 1 touch, placing 1 finds 0.
                Require(other < 0 || other == index, "pieces {} and {} touch on the palette", other, index);
            }
            palette.SetCell(cell, index);
        }
    }
}

} // namespace

void CheckLevel(const LevelProperties& level) {
    CheckPieces(level);
    CheckBoard(level);
    CheckPalette(level);
}

void CheckWeek(std::span<const LevelProperties> days) {
    std::vector<Vec2i> covered;
    for (const LevelProperties& day : days) {
        Require(!HexGrid::IsOdd(day.weeklyPuzzleOffset.x), "day {} begins in an odd column", day.index + 1);
        std::ranges::copy(WeeklyBoard::GetRegion(day), std::back_inserter(covered));
    }
    // Two days that overlap repeat a cell and a gap leaves one out, and either breaks the
    // permutation.
    Require(std::ranges::is_permutation(covered, BoardProperties(WeeklyBoard::SIZE, 0).GetCells()),
            "the days do not cover the weekly board exactly");
}

} // namespace content
