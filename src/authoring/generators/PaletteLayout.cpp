/*
 * Lays pieces out on the palette by guess and search. Each attempt takes a fresh copy of the
 * pieces, deals them at random into rows, guesses an anchor for each from its row, then moves each
 * along a spiral to the first anchor that fits. The rows hold pointers into that copy, so it must
 * not be resized while they are in use. The caller's pieces change only when an attempt has placed
 * all of them.
 */
#include "authoring/generators/PaletteLayout.h"

#include "foundation/utils/Picks.h"
#include "puzzle/grid/HexGrid.h"

#include <bitset>

namespace authoring {

using namespace engine;
using namespace foundation;
using namespace puzzle;

namespace {

constexpr int PALETTE_LAYOUT_ITERATIONS = 150;
/// The widths of a row's pieces, with a column between each two, stay below this.
constexpr int ROW_LIMIT = PALETTE_SIZE.x - 1;

using Row = std::vector<DraftPiece*>;

/// The palette's cells that can still take a piece.
class FreeCells {
public:
    static bool Contains(Vec2i cell) {
        return cell.x >= 0 && cell.x < PALETTE_SIZE.x && cell.y >= 0 && cell.y < PALETTE_SIZE.y;
    }

    bool CanTake(Vec2i anchor, const std::vector<Vec2i>& offsets) const {
        // Contains must come first: a cell just past the right edge would share its index with the
        // first cell of the next row.
        return std::ranges::all_of(
            offsets, [&](Vec2i offset) { return Contains(anchor + offset) && !m_blocked[IndexOf(anchor + offset)]; });
    }

    /// Blocks the cells and their neighbours, so that no later piece touches this one.
    void Take(Vec2i anchor, const std::vector<Vec2i>& offsets) {
        for (const Vec2i& offset : offsets) {
            m_blocked.set(IndexOf(anchor + offset));
            for (const Vec2i& next : HexGrid::GetNeighbors(anchor + offset, {0, 0}, PALETTE_SIZE))
                m_blocked.set(IndexOf(next));
        }
    }

private:
    static std::size_t IndexOf(Vec2i cell) { return cell.x + PALETTE_SIZE.x * cell.y; }

    std::bitset<PALETTE_SIZE.x * PALETTE_SIZE.y> m_blocked;
};

/// Nothing when a piece is too wide for any row.
std::optional<std::vector<Row>> DealIntoRows(std::vector<DraftPiece>& pieces, Random& random) {
    Row order;
    for (DraftPiece& piece : pieces)
        order.push_back(&piece);
    Utils::Shuffle(order, random);

    std::vector<Row> rows(1);
    int used = 0;
    for (DraftPiece* piece : order) {
        if (piece->width() >= ROW_LIMIT)
            return std::nullopt;
        // `used` includes a gap column after each piece. With a ROW_LIMIT of 10, widths 4 and 3
        // bring it to 5 and then 9, so even a piece of width 1 opens a new row.
        if (used + piece->width() >= ROW_LIMIT) {
            rows.emplace_back();
            used = 0;
        }
        rows.back().push_back(piece);
        used += piece->width() + 1;
    }
    return rows;
}

/// A single row is centred; of several, the first hangs from palette row 1 and the others stand on row 5.
int GuessAnchorRow(const DraftPiece& piece, std::size_t row, std::size_t rowCount) {
    if (rowCount == 1)
        return PALETTE_SIZE.y / 2;
    return piece.pivot().y + (row == 0 ? 1 - piece.topLeft.y : PALETTE_SIZE.y - 2 - piece.bottomRight.y);
}

void GuessPlaces(const std::vector<Row>& rows) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The extra column makes up for the gap counted after the last piece, so `spare` is what
        // remains beside the row. DealIntoRows keeps it at 2 or more for a row with pieces, so
        // `left` starts at 1 or more.
        int spare = PALETTE_SIZE.x + 1;
        for (const DraftPiece* piece : rows[row])
            spare -= piece->width() + 1;
        int left = spare / 2;
        for (DraftPiece* piece : rows[row]) {
            PieceProperties& record = piece->record;
            record.palette = {left + piece->pivot().x - piece->topLeft.x, GuessAnchorRow(*piece, row, rows.size())};
            // Odd columns sit half a cell lower than even ones, so on an odd anchor column the odd
            // offsets go down by one: (1, 0) becomes (1, 1).
            for (Vec2i& offset : record.tileOffsets)
                offset.y += HexGrid::IsOdd(record.palette.x) && HexGrid::IsOdd(offset.x) ? 1 : 0;
            left += piece->width() + 1;
        }
    }
}

// Turns the original shape through each direction about the anchor. Only the palette's edges count
// here; cells blocked by other pieces are not looked at.
bool HasRoomToTurn(const DraftPiece& piece, Vec2i anchor) {
    for (int steps = 0; steps < HexGrid::DIRECTIONS; ++steps) {
        for (const Vec2i& offset : piece.originalTileOffsets) {
            if (!FreeCells::Contains(HexGrid::Rotate(anchor + offset, anchor, steps)))
                return false;
        }
    }
    return true;
}

/// Moves each piece from its guessed place to the first that will do on a spiral around it.
bool SearchPlaces(std::vector<DraftPiece>& pieces, Random& random) {
    const bool anyRotated = std::ranges::any_of(pieces, [](const auto& piece) { return piece.record.rotation != 0; });
    FreeCells free;
    for (DraftPiece& piece : pieces) {
        PieceProperties& record = piece.record;
        const auto spiral = HexGrid::GetSpiral(record.palette, PALETTE_SIZE.x, random.Range(0, HexGrid::DIRECTIONS));
        const auto place = std::ranges::find_if(spiral, [&](Vec2i anchor) {
            // The offsets were shifted for the guessed column, so only anchors in columns of the
            // same parity keep the shape. A single turned piece makes all pieces need room to
            // turn.
            return HexGrid::IsOdd(anchor.x) == HexGrid::IsOdd(record.palette.x) &&
                   free.CanTake(anchor, record.tileOffsets) &&
                   (record.rotation == 0 || free.CanTake(anchor, piece.originalTileOffsets)) &&
                   (!anyRotated || HasRoomToTurn(piece, anchor));
        });
        if (place == spiral.end())
            return false;
        record.palette = *place;
        free.Take(*place, record.tileOffsets);
    }
    return true;
}

} // namespace

bool PlaceOnPalette(std::vector<DraftPiece>& pieces, Random& random) {
    for (int attempt = 0; attempt < PALETTE_LAYOUT_ITERATIONS; ++attempt) {
        auto placed = pieces;
        const auto rows = DealIntoRows(placed, random);
        if (!rows)
            continue;
        GuessPlaces(*rows);
        if (SearchPlaces(placed, random)) {
            pieces = std::move(placed);
            return true;
        }
    }
    return false;
}

} // namespace authoring
