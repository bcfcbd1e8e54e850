#pragma once

#include "authoring/editor/widgets/BoardEditorCell.h"
#include "puzzle/records/BoardProperties.h"

#include <vector>

namespace authoring {

/// The grid on which the author paints a board's shape. It warns of cells that the picture does not cover, and so
/// shares its origin with the picture's parent.
class BoardEditor : public engine::Component {
public:
    void Init(engine::Vec2i size);
    /// A board of another size is refused with an error in the log.
    void Load(const puzzle::BoardProperties& board);
    /// Turns every cell off.
    void Reset();
    /// For a picture of that centre and size.
    void UpdateCoveredCells(engine::Vec2 offset, engine::Vec2 size);

    /// The shape, with 0 in each of its cells.
    puzzle::BoardProperties board() const;
    int playableCells() const { return m_playableCells; }
    /// Of those that are on.
    int uncoveredCells() const { return m_uncoveredCells; }
    /// The shape has changed since it was loaded or cut into pieces.
    bool dirty() const { return m_dirty; }
    void SetDirty(bool dirty) { m_dirty = dirty; }

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    float alpha() const { return m_canvasGroup->alpha(); }
    void SetAlpha(float alpha) { m_canvasGroup->SetAlpha(alpha); }

private:
    struct Entry {
        engine::Vec2i position;
        engine::Ref<BoardEditorCell> cell;
    };

    void OnCellToggled();
    void Recount();

    engine::Vec2i m_size;
    std::vector<Entry> m_cells;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    int m_playableCells = 0;
    int m_uncoveredCells = 0;
    bool m_interactable = true;
    bool m_dirty = true;
};

} // namespace authoring
