#include "authoring/editor/widgets/BoardEditor.h"

#include "authoring/editor/widgets/Outlines.h"

namespace authoring {

using namespace engine;
using namespace puzzle;

namespace {

constexpr Color32 BORDER_COLOR{255, 193, 7, 255};
constexpr float BORDER_WIDTH = 20;

} // namespace

void BoardEditor::Init(Vec2i size) {
    Bind(m_canvasGroup);
    m_size = size;
    const BoardProperties grid(size, 0);
    for (const Vec2i& position : grid.GetCells()) {
        BoardEditorCell& cell = BoardEditorCell::Create(object(), [this](const BoardEditorCell&) { OnCellToggled(); });
        cell.object().SetName(fmt::format("Cell{}_{}", position.x, position.y));
        cell.object().SetLocalPosition(HexGrid::GetCenteredPixelPosition(position, size));
        m_cells.push_back({position, cell});
    }
    DrawBoardOutline(object(), grid, {BorderStyle::Type::SOLID, -BORDER_WIDTH, BORDER_COLOR});
}

void BoardEditor::Load(const BoardProperties& board) {
    if (board.size() != m_size) {
        Log::Error("Failed to load board: size mismatched. Can only edit {}x{} boards.", m_size.x, m_size.y);
        return;
    }
    for (const auto& [position, cell] : m_cells)
        cell->SetOn(board.GetCell(position) != BoardProperties::EMPTY_CELL);
    m_dirty = false;
    Recount();
}

void BoardEditor::Reset() {
    for (const Entry& entry : m_cells)
        entry.cell->SetOn(false);
    OnCellToggled();
}

void BoardEditor::UpdateCoveredCells(Vec2 offset, Vec2 size) {
    const Rect picture = Rect::FromCenter(offset, size);
    for (const Entry& entry : m_cells)
        entry.cell->SetWarning(!entry.cell->IsCovered(picture));
    Recount();
}

BoardProperties BoardEditor::board() const {
    BoardProperties board(m_size);
    for (const auto& [position, cell] : m_cells) {
        if (cell->on())
            board.SetCell(position, 0);
    }
    return board;
}

void BoardEditor::SetInteractable(bool interactable) {
    m_interactable = interactable;
    for (const Entry& entry : m_cells)
        entry.cell->SetInteractable(interactable);
}

void BoardEditor::OnCellToggled() {
    m_dirty = true;
    Recount();
}

void BoardEditor::Recount() {
    m_playableCells = m_uncoveredCells = 0;
    for (const Entry& entry : m_cells) {
        m_playableCells += entry.cell->on();
        m_uncoveredCells += entry.cell->on() && entry.cell->warning();
    }
}

} // namespace authoring
