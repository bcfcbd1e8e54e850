#pragma once

#include "engine/core/TimedState.h"
#include "engine/scene/Component.h"
#include "puzzle/records/PieceProperties.h"

#include <span>
#include <vector>

namespace puzzle {

class PaletteSlot;
class Piece;

/// The tray below the board, in which every piece has a slot of its own.
class Palette : public engine::Component {
public:
    enum class State { HIDDEN, ENTERING, SHOWING, EXITING };

    /// Of the slots and the pieces in them.
    static constexpr float SCALE = 0.6f;

    void Init();
    void Load(std::span<const PieceProperties> pieces, bool hidden, bool center);

    /// Puts a piece into its slot.
    void Place(Piece& piece);
    /// A lifted piece keeps its slot, so unlike the board the palette has nothing to free.
    void Remove(const Piece&) {}
    /// The world position of a piece's slot.
    engine::Vec2 GetPosition(const Piece& piece) const;

    void PlayEnteringAnimation() { SetState(State::ENTERING); }
    void PlayExitingAnimation() { SetState(State::EXITING); }
    /// Ends an entrance at once; in any other state the palette is hidden at once.
    void SkipAnimation();
    bool animating() const { return m_state.IsAnyOf(State::ENTERING, State::EXITING); }

private:
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);
    void Slide(engine::Vec2 from, engine::Vec2 to, State next);
    engine::SceneObject& GetSlot(const Piece& piece) const;

    engine::TimedState<State> m_state{State::HIDDEN};
    std::vector<engine::Ref<PaletteSlot>> m_slots;
    engine::Ref<engine::SceneObject> m_offset;
    engine::Ref<engine::SceneObject> m_slotsContainer;
    engine::Ref<engine::SceneObject> m_piecesContainer;
};

} // namespace puzzle
