/*
 * Builds the outline of one piece from its record, as tiles with a border around them, and keeps
 * it turned like the piece. `Create` makes the slot and fills it; afterwards it follows the
 * rotation event that all pieces share.
 */
#include "puzzle/pieces/PaletteSlot.h"

#include "engine/templates/Instantiate.h"
#include "puzzle/board/Tile.h"
#include "puzzle/pieces/Piece.h"

namespace puzzle {

using namespace engine;

namespace {

constexpr BorderStyle BORDER{PieceVisual::Border::SOLID, -8.5f, Color32{34, 100, 212, 255}};

} // namespace

PaletteSlot& PaletteSlot::Create(int index, SceneObject& parent, const PieceProperties& properties, Vec2i gridSize) {
    auto& slot = Instantiate<PaletteSlot>(PREFAB_PATH, parent);
    slot.Init(index, properties, gridSize);
    return slot;
}

void PaletteSlot::Init(int index, const PieceProperties& properties, Vec2i gridSize) {
    m_index = index;
    object().SetName(fmt::format("Slot {}", index));
    for (const Vec2i& offset : properties.tileOffsets) {
        Tile& tile = Tile::Create(object(), Tile::Type::PALETTE_SLOT);
        tile.object().SetName(fmt::format("{} - {}, {}", object().name(), offset.x, offset.y));
        // Offsets count from the piece's palette cell, and where they lie in pixels depends on
        // whether the column of that cell is odd.
        tile.SetPosition(HexGrid::GetPixelPosition(offset, HexGrid::IsOdd(properties.palette.x)));
    }
    PieceVisual::Create(object(), properties, BORDER).object().SetName("BorderVisual");
    object().SetAnchoredPosition(HexGrid::GetCenteredPixelPosition(properties.palette, gridSize));
    Turn(properties.rotation);
}

void PaletteSlot::OnEnabled() {
    // The index is compared when an event arrives, so the listener may be added before `Init` has
    // set it.
    ListenWhileEnabled(Piece::events().OnRotated, [this](const Piece& piece, bool) {
        if (piece.index() == m_index)
            Turn(piece.rotation());
    });
}

// Sets the angle outright instead of adding to it, so a repeated event changes nothing.
void PaletteSlot::Turn(int rotation) {
    object().SetRotation(static_cast<float>(rotation) * HexGrid::DEGREES_PER_STEP);
}

} // namespace puzzle
