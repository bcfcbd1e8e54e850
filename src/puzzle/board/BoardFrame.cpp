/*
 * Builds a board's frame from three solid outlines of the same shape and shrinking width, laid
 * over each other so that each leaves a rim of the previous one visible.
 */
#include "puzzle/board/BoardFrame.h"

#include "puzzle/mesh/PieceVisual.h"

namespace puzzle {

using namespace engine;

namespace {

constexpr Color32 BORDER_EDGE_COLOR{1, 48, 97, 255};
constexpr Color32 BORDER_CENTER_COLOR{34, 100, 212, 255};

} // namespace

void CreateBoardFrame(SceneObject& parent, std::vector<Vec2i> cells, Vec2i gridSize, float edgeWidth,
                      float centerWidth) {
    const PieceProperties shape{.board = {0, 0}, .tileOffsets = std::move(cells)};
    const auto addBand = [&](std::string name, float width, Color32 color) {
        SceneObject& band = PieceVisual::Create(parent, shape, {PieceVisual::Border::SOLID, -width, color}).object();
        band.SetName(std::move(name));
        // The cells serve as offsets from cell {0, 0}, so the band goes where that cell lies.
        band.SetLocalPosition(HexGrid::GetCenteredPixelPosition({0, 0}, gridSize));
    };
    // Widths of 3 and 8 give bands of 14, 11 and 3: the visible rims are 3 dark, 8 bright and 3
    // dark. The order matters, as the widest must lie at the bottom.
    addBand("BorderVisualOuter", edgeWidth + centerWidth + edgeWidth, BORDER_EDGE_COLOR);
    addBand("BorderVisualCenter", edgeWidth + centerWidth, BORDER_CENTER_COLOR);
    addBand("BorderVisualInner", edgeWidth, BORDER_EDGE_COLOR);
}

} // namespace puzzle
