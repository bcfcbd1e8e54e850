#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/core/TimedState.h"
#include "engine/scene/Singleton.h"

#include <functional>

namespace ui {

/// The overlay that covers the change from one screen to the next. It needs a canvas group, and an image on or below
/// it.
class Fader : public engine::Component, public engine::Singleton<Fader> {
public:
    enum class State { HIDDEN, FADING_IN, SHOWING, FADING_OUT };
    using AnimationOverCallback = std::function<void()>;

    static constexpr float DEFAULT_DURATION = 0.125f;

    /// Uncovers the screen. Either fade replaces one that is running, whose callback is then dropped.
    void FadeIn(float duration = DEFAULT_DURATION, AnimationOverCallback callback = {});
    /// Covers the screen.
    void FadeOut(float duration = DEFAULT_DURATION, AnimationOverCallback callback = {});
    void Show() { SetState(State::SHOWING); }
    void Hide() { SetState(State::HIDDEN); }

    bool animating() const { return m_state.IsAnyOf(State::FADING_IN, State::FADING_OUT); }
    bool showing() const { return m_state.IsAnyOf(State::SHOWING, State::FADING_OUT); }
    engine::Color color() const { return m_overlay->color(); }
    void SetColor(engine::Color color) { m_overlay->SetColor(color); }

private:
    void OnCreated() override;
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;
    void Fade(State direction, float duration, AnimationOverCallback callback);
    void Finish();
    void SetState(State state);

    engine::TimedState<State> m_state{State::HIDDEN};
    float m_duration = 0;
    AnimationOverCallback m_callback;
    engine::Ref<engine::CanvasGroup> m_group;
    engine::Ref<engine::Image> m_overlay;
};

} // namespace ui
