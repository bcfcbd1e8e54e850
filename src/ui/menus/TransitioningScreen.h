#pragma once

#include "engine/core/TimedState.h"
#include "ui/menus/MenuScreen.h"

#include <functional>
#include <string>

namespace ui {

/// A screen that animates its own entering and exiting, from one progress value.
class TransitioningScreen : public MenuScreen {
public:
    enum class TransitionState { HIDDEN, ENTERING, SHOWING, EXITING };

    static constexpr float DEFAULT_ENTERING_DURATION = 0.35f;
    static constexpr float DEFAULT_EXITING_DURATION = 0.15f;

protected:
    using Callback = std::function<void()>;

    /// From 0, fully out, to 1, fully in.
    virtual void AnimateTransition(float progress) = 0;

    bool transitioning() const { return m_state.IsAnyOf(TransitionState::ENTERING, TransitionState::EXITING); }
    void AnimateEnterTransition(Callback callback = {}, float duration = DEFAULT_ENTERING_DURATION);
    /// `selected` is only kept, for the derived screen to read when the transition is over.
    void AnimateExitTransition(Destination selected = {}, Callback callback = {},
                               float duration = DEFAULT_EXITING_DURATION);
    const Destination& selected() const { return m_selected; }
    void SetTransitionState(TransitionState state);

    bool lively() const override { return transitioning(); }
    void Update(const engine::FrameTime& time) override;

private:
    engine::TimedState<TransitionState> m_state{TransitionState::HIDDEN};
    float m_duration = 0;
    Destination m_selected;
    Callback m_callback;
};

} // namespace ui
