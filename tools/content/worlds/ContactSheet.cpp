/*
 * Draws an overview image of levels as a grid of tiles, five to a row. Each tile has the board's
 * picture on top and the palette's pieces below. Both halves go through Paint, which asks a
 * shading function for the colour of each pixel's point, so cells and outlines are looked up by
 * position and no shapes are drawn.
 */
#include "content/worlds/ContactSheet.h"

#include "content/worlds/BoardGeometry.h"
#include "engine/io/ImageCodec.h"

namespace content {

using namespace engine;
using namespace puzzle;

namespace {

constexpr int COLUMNS = 5;
constexpr int GAP = 8;
constexpr Vec2i BOARD_PIXELS(360);
constexpr Vec2i PALETTE_PIXELS(360, 180);
// The distance from one tile to the next, gap included: 368 by 548 pixels.
constexpr Vec2i TILE_PIXELS = BOARD_PIXELS + Vec2i(GAP, PALETTE_PIXELS.y + GAP);
constexpr Color32 BACKGROUND{14, 52, 110};
constexpr Color32 DECOY_OUTLINE{255, 40, 40};

/// Colours each pixel of a part of the sheet by `shade`, given the point of `view` that the pixel shows.
template <typename Shade>
void Paint(Bitmap& sheet, Vec2i corner, Vec2i size, const Rect& view, Shade shade) {
    for (int y = 0; y < size.y; ++y) {
        // The row is flipped because bitmap rows run downwards, while y in the view grows upwards.
        for (int x = 0; x < size.x; ++x)
            sheet.at(corner.x + x, corner.y + y) = shade(view.PointAt(Vec2(x, size.y - 1 - y) / Vec2(size)));
    }
}

int GetCodeAt(const BoardProperties& board, Vec2 point) {
    return board.GetCell(GetCellAt(point, board.size()));
}

// A point is on an outline if a step of the given width, in one of four directions, leads to a
// different code. The line thus lies inside the cells, on each side of the border.
bool IsOnOutline(const BoardProperties& board, Vec2 point, float width) {
    const int code = GetCodeAt(board, point);
    return std::ranges::any_of(std::array{Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)},
                               [&](Vec2 step) { return GetCodeAt(board, point + step * width) != code; });
}

void DrawBoard(Bitmap& sheet, Vec2i corner, const LevelProperties& level, const Bitmap& picture) {
    const Rect view = Rect::FromCenter(level.image.offset, level.image.size);
    Paint(sheet, corner, BOARD_PIXELS, view, [&](Vec2 point) {
        const Color32 pixel = GetPixelAt(picture, level.image, point);
        // The picture outside the board stays faintly visible, so one can see what the cut leaves
        // out.
        if (GetCodeAt(level.board, point) == BoardProperties::EMPTY_CELL)
            return Lerp<Color>(pixel, BACKGROUND, 0.7f).ToColor32();
        // The width is that of one sheet pixel, so a cut between two pieces is drawn about two
        // pixels wide, one from each side.
        return IsOnOutline(level.board, point, view.width() / BOARD_PIXELS.x) ? BACKGROUND : pixel;
    });
}

void DrawPalette(Bitmap& sheet, Vec2i corner, const LevelProperties& level, const Bitmap& picture) {
    // The palette is treated as a board whose codes are indices into the level's pieces, so the
    // same lookups serve for both.
    BoardProperties palette(PALETTE_SIZE);
    for (int index = 0; index < std::ssize(level.pieces); ++index) {
        for (const Vec2i& cell : level.pieces[index].GetCellsAt(level.pieces[index].palette))
            palette.SetCell(cell, index);
    }
    const Rect view = Rect::FromCenter({0, -HexGrid::HALF_ROW}, HexGrid::GetGridPixelDimensions(PALETTE_SIZE));
    Paint(sheet, corner, PALETTE_PIXELS, view, [&](Vec2 point) {
        const int index = GetCodeAt(palette, point);
        if (index == BoardProperties::EMPTY_CELL)
            return BACKGROUND;
        const PieceProperties& piece = level.pieces[index];
        if (piece.fake && IsOnOutline(palette, point, 2 * view.width() / PALETTE_PIXELS.x))
            return DECOY_OUTLINE;
        // The shift from a piece's place in the palette to its place on the board. With it, each
        // pixel of the piece shows the part of the picture that the piece covers there.
        const Vec2 toBoard = HexGrid::GetCenteredPixelPosition(piece.board, level.board.size()) -
                             HexGrid::GetCenteredPixelPosition(piece.palette, PALETTE_SIZE);
        return GetPixelAt(picture, level.image, point + toBoard);
    });
}

} // namespace

Bitmap DrawContactSheet(std::span<const LevelProperties> levels, const WorldFiles& files) {
    const int count = static_cast<int>(levels.size());
    // Seven levels take 6 / 5 + 1 = 2 rows, which makes the sheet 1848 by 1104 pixels. With no
    // levels, the sheet is a single empty row one gap wide.
    Bitmap sheet(GAP + TILE_PIXELS.x * std::min(count, COLUMNS), GAP + TILE_PIXELS.y * ((count - 1) / COLUMNS + 1),
                 BLACK);
    for (int index = 0; index < count; ++index) {
        const LevelProperties& level = levels[index];
        // Scaled to the size at which the board is drawn, so that a pixel of the sheet matches a
        // pixel of the picture.
        const Bitmap picture = Resample(DecodeImage(files.at(GetPictureFileName(level.image.path))), BOARD_PIXELS);
        // Level 6 goes to column 1 of row 1, with its corner at (376, 556).
        const Vec2i corner = GAP + TILE_PIXELS * Vec2i(index % COLUMNS, index / COLUMNS);
        DrawBoard(sheet, corner, level, picture);
        DrawPalette(sheet, corner + Vec2i(0, BOARD_PIXELS.y), level, picture);
    }
    return sheet;
}

} // namespace content
