#pragma once

#include "engine/core/TimedState.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace puzzle {

/// Dims the screen except for one object, which it lifts above the dimming and points a hand at.
/// Its template is "Prefabs/Tutorials/Overlay".
class TutorialOverlay : public engine::Component {
public:
    enum class State { HIDDEN, APPEARING, SHOWING, DISAPPEARING };

    struct Options {
        /// Of the fingertip from the focused object.
        engine::Vec2 handOffset = {};
        /// Unflipped, the hand points up.
        bool flipH = false;
        bool flipV = false;
        /// Leaves a stand-in at the object's place, so that a layout keeps it; the object then follows that. Without
        /// one it follows the place that its old parent gives it.
        bool useProxy = false;
        float appearingDuration = 0.35f;
    };

    void Init();
    /// An object that is still lifted is put back first.
    void Show(engine::SceneObject& focusedObject, const Options& options);
    void Hide(float disappearingDuration = 0);
    State state() const { return m_state; }

private:
    bool lively() const override { return m_state != State::SHOWING; }
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);
    void Lift(engine::SceneObject& focusedObject);
    void PutBack();
    void Follow();
    engine::Vec2 HomePosition() const;

    engine::TimedState<State> m_state{State::HIDDEN};
    Options m_options;
    float m_disappearingDuration = 0;
    float m_handAlphaVelocity = 0;
    engine::Ref<engine::CanvasGroup> m_background;
    engine::Ref<engine::CanvasGroup> m_hand;
    engine::Ref<engine::SceneObject> m_focusedContainer;
    engine::Ref<engine::SceneObject> m_focused;
    engine::Ref<engine::SceneObject> m_layoutProxy;
    engine::Ref<engine::SceneObject> m_previousParent;
    engine::Placement m_previousPlacement;
    int m_previousIndexInParent = 0;
};

} // namespace puzzle
