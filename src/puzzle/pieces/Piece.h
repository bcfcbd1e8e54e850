#pragma once

#include "engine/core/Shared.h"
#include "engine/core/TimedState.h"
#include "engine/scene/Component.h"
#include "puzzle/mesh/PieceVisual.h"

#include <vector>

namespace puzzle {

class Board;
class Palette;
class Tile;

/// One part of the picture, which the player drags between the palette and the board.
class Piece : public engine::Component {
public:
    enum class State {
        PALETTE,
        DRAGGING,
        BOARD,
        MOVING_TO_PALETTE,
        SOLVED,
        VICTORY_ANIMATION_DELAY,
        VICTORY_ANIMATION
    };

    /// Each is raised after the change of state that it reports.
    struct Events {
        /// When it is picked up, and after every movement.
        engine::Event<Piece&> OnDragged;
        engine::Event<Piece&> OnPlaced;
        /// Picked up from the board.
        engine::Event<Piece&> OnRemoved;
        /// Flies back to the palette.
        engine::Event<Piece&> OnReleased;
        /// With whether it now has the rotation of its record.
        engine::Event<Piece&, bool> OnRotated;
        /// Pressed while it is part of a solved picture.
        engine::Event<Piece&> OnTouched;
    };
    static Events& events() { return engine::Shared<Events>(); }

    /// The places a piece moves between. The dragging container must share the frame of the board's cells.
    struct Places {
        engine::Ref<Board> board;
        engine::Ref<Palette> palette;
        engine::Ref<engine::SceneObject> draggingContainer;
    };

    /// The piece starts in its palette slot; with `solved`, a real one starts on its cells.
    static Piece& Create(int index, engine::SceneObject& parent, const PieceProperties& properties,
                         const PieceVisual::Picture& picture, const Places& places, bool solved);

    int index() const { return m_index; }
    const PieceProperties& properties() const { return m_properties; }
    bool fake() const { return m_properties.fake; }
    State state() const { return m_state; }
    /// The hit areas of its cells, in the record's order.
    const std::vector<engine::Ref<Tile>>& tiles() const { return m_tiles; }

    /// The centre of its first cell, in its parent's space.
    engine::Vec2 position() const { return object().anchoredPosition(); }
    void SetPosition(engine::Vec2 position) { object().SetAnchoredPosition(position); }
    /// The cell under its first cell while it is on the board.
    engine::Vec2i boardPosition() const { return m_boardPosition; }
    void SetBoardPosition(engine::Vec2i cell) { m_boardPosition = cell; }
    bool onBoard() const { return m_state.IsAnyOf(State::BOARD, State::SOLVED); }
    /// On its cells and unturned; for a decoy, off the board.
    bool isInCorrectPose() const;

    /// Steps of 60 degrees, anticlockwise.
    int rotation() const { return m_rotation; }
    bool CanRotate() const { return false; }
    void Rotate(int steps);

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    /// Makes it touchable again, and sends it back to the palette if it is on the board.
    void Reset();

    /// Melts it into the picture, after a delay in seconds.
    void Animate(float delay);
    void SkipAnimation();
    bool animating() const { return m_state.IsAnyOf(State::VICTORY_ANIMATION_DELAY, State::VICTORY_ANIMATION); }

private:
    static constexpr std::string_view PREFAB_PATH = "Prefabs/Game/Piece";

    void Init(const PieceVisual::Picture& picture, bool solved);
    std::vector<engine::Ref<Tile>> CreateTiles(std::string_view nameSuffix, float scale);
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);
    void SetHotspotsActive(bool active);
    void Lift();
    void UpdateFlight();

    void OnPointerDown();
    void OnDrag();
    void OnPointerUp();

    engine::TimedState<State> m_state{State::PALETTE};
    int m_index = 0;
    PieceProperties m_properties;
    Places m_places;
    std::vector<engine::Ref<Tile>> m_tiles;
    /// Larger than the cells, so that a small piece in the palette is easy to grab.
    std::vector<engine::Ref<Tile>> m_hotspotTiles;
    engine::Ref<PieceVisual> m_visual;

    engine::Vec2i m_boardPosition;
    int m_rotation = 0;
    bool m_interactable = true;
    bool m_wasMoved = false;
    engine::Vec2 m_pressPosition;
    engine::Vec2 m_dragStartOffset;
    engine::Vec2 m_flightStartPosition;
    float m_animationDelayDuration = 0;
};

} // namespace puzzle
