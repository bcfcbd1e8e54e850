#pragma once

#include "engine/core/TimedState.h"
#include "engine/scene/Component.h"
#include "puzzle/records/BoardProperties.h"

#include <array>
#include <vector>

namespace engine {
class CanvasGroup;
}

namespace puzzle {

class Piece;
class Tile;

/// The cells that pieces are laid on: shows where a dragged piece would land, and knows which piece lies where.
/// Template keys: "boundingAreaTopLeft", "boundingAreaBottomRight", the markers of the area that it fits itself into.
class Board : public engine::Component {
public:
    enum class State { HIDDEN, ENTERING, SHOWING, EXITING };

    /// Cells beyond these are neither drawn nor playable.
    static constexpr int MAX_WIDTH = 9;
    static constexpr int MAX_HEIGHT = 9;

    void Init();
    void Load(const BoardProperties& properties, bool hidden, bool centerAndResize);

    int width() const { return m_properties.width(); }
    int height() const { return m_properties.height(); }
    engine::Vec2i size() const { return m_properties.size(); }
    float scale() const { return object().scale().x; }
    /// The cell's code; that of an empty cell outside the board.
    int GetCorrectPieceIndex(engine::Vec2i cell) const { return m_properties.GetCell(cell); }
    /// The world position of a cell's centre.
    engine::Vec2 GetCellPosition(engine::Vec2i cell) const;

    /// Whether a footprint shows for the whole piece.
    bool CanPlace(const Piece& piece) const;
    /// Puts the piece on the footprint.
    bool Place(Piece& piece);
    /// False for a decoy.
    bool PlaceInCorrectPosition(Piece& piece);
    void Remove(const Piece& piece);
    bool IsFull() const;

    void PlayEnteringAnimation() { SetState(State::ENTERING); }
    void PlayExitingAnimation() { SetState(State::EXITING); }
    bool animating() const { return m_state.IsAnyOf(State::ENTERING, State::EXITING); }

private:
    struct PlayableCell {
        engine::Vec2i cell;
        engine::Vec2 position;
        engine::Ref<Tile> footprintTile;
        engine::Ref<Piece> piece;
    };
    using TileGrid = std::array<std::array<engine::Ref<Tile>, MAX_HEIGHT>, MAX_WIDTH>;

    void Configure(engine::Properties& properties) override;
    void OnEnabled() override;
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);

    void LoadCell(engine::Vec2i cell);
    void CreateBorder();
    engine::Rect boundingArea() const;
    void CenterAndResize();

    PlayableCell* FindFreeCell(engine::Vec2 position);
    void UpdateFootprint(const Piece& piece);
    void ClearFootprint();
    void Attach(Piece& piece, engine::Vec2i cell);

    engine::TimedState<State> m_state{State::HIDDEN};
    BoardProperties m_properties;
    /// Column by column.
    std::vector<PlayableCell> m_playableCells;
    /// The cell under each tile of the dragged piece, or none.
    std::vector<PlayableCell*> m_footprintCells;
    TileGrid m_backgroundTiles;
    TileGrid m_footprintTiles;

    engine::Ref<engine::SceneObject> m_boundingAreaTopLeft;
    engine::Ref<engine::SceneObject> m_boundingAreaBottomRight;
    engine::Ref<engine::SceneObject> m_offset;
    engine::Ref<engine::SceneObject> m_borderContainer;
    engine::Ref<engine::SceneObject> m_piecesContainer;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    bool m_centerAndResize = false;
    engine::Rect m_fittedArea;
};

} // namespace puzzle
