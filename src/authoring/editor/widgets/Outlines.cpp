#include "authoring/editor/widgets/Outlines.h"

#include "puzzle/mesh/PieceVisual.h"

namespace authoring {

using namespace engine;
using namespace puzzle;

namespace {

constexpr Color32 PIECE_OUTLINE_COLOR_FOREGROUND{255, 87, 34, 255};
constexpr Color32 PIECE_OUTLINE_COLOR_BACKGROUND = WHITE;
constexpr float PIECE_OUTLINE_WIDTH = 7;
constexpr float BOARD_OUTLINE_WIDTH = 7;

/// Two colours, so that one of them shows on any picture.
std::array<BorderStyle, 2> GetBands(float width) {
    return {{{BorderStyle::Type::SOLID, width, PIECE_OUTLINE_COLOR_BACKGROUND},
             {BorderStyle::Type::SOLID, width / 2, PIECE_OUTLINE_COLOR_FOREGROUND}}};
}

void DrawOutline(SceneObject& parent, const PieceProperties& piece, Vec2i boardSize, const BorderStyle& border) {
    PieceVisual& visual = PieceVisual::Create(parent, piece, border);
    visual.object().SetLocalPosition(HexGrid::GetCenteredPixelPosition(piece.board, boardSize));
}

} // namespace

void DrawBoardOutline(SceneObject& parent, const BoardProperties& board, const BorderStyle& border) {
    DrawOutline(parent, {.board = {0, 0}, .tileOffsets = board.GetCells()}, board.size(), border);
}

void DrawOutlines(SceneObject& parent, const LevelProperties& level) {
    parent.DestroyChildren();
    for (const PieceProperties& piece : level.pieces) {
        if (piece.fake)
            continue;
        for (const BorderStyle& band : GetBands(PIECE_OUTLINE_WIDTH))
            DrawOutline(parent, piece, level.board.size(), band);
    }
    for (const BorderStyle& band : GetBands(-BOARD_OUTLINE_WIDTH))
        DrawBoardOutline(parent, level.board, band);
}

} // namespace authoring
