#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/core/TimedState.h"

#include <functional>

namespace ui {

/// Zooms its object once while it fades the object's graphic or, when there is none, its canvas group.
/// Template keys: "zoomStart" (5), "zoomEnd" (1), "alphaStart" (0), "alphaEnd" (1), "duration" (0.25), "delay",
/// "playOnAwake" (on: it starts whenever it is enabled).
class FadeZoomAnimation : public engine::Component {
public:
    enum class State { INITIAL, ANIMATION_DELAY, ANIMATING, DONE };
    using Callback = std::function<void(FadeZoomAnimation&)>;

    void Animate() { SetState(m_delay > 0 ? State::ANIMATION_DELAY : State::ANIMATING); }
    void Animate(float delay);
    /// Jumps to the end, without the complete callback.
    void Skip() { SetState(State::DONE); }
    void Reset() { SetState(State::INITIAL); }
    bool done() const { return m_state == State::DONE; }

    /// Called when the delay is over.
    void SetStartCallback(Callback callback) { m_startCallback = std::move(callback); }
    void SetCompleteCallback(Callback callback) { m_completeCallback = std::move(callback); }

private:
    void Configure(engine::Properties& properties) override;
    void OnCreated() override;
    void OnEnabled() override;
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);
    void Pose(float progress);

    float m_zoomStart = 5;
    float m_zoomEnd = 1;
    float m_alphaStart = 0;
    float m_alphaEnd = 1;
    float m_duration = 0.25f;
    float m_delay = 0;
    bool m_playOnAwake = true;
    Callback m_startCallback;
    Callback m_completeCallback;
    engine::TimedState<State> m_state{State::INITIAL};
    engine::Ref<engine::Graphic> m_graphic;
    engine::Ref<engine::CanvasGroup> m_group;
};

} // namespace ui
