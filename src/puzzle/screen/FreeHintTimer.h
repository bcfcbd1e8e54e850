#pragma once

#include "engine/core/Shared.h"
#include "engine/core/TimedState.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class CanvasGroup;
}
namespace ui {
class SlicedProgressBar;
}

namespace puzzle {

/// Offers a player who seems stuck a hint for watching a video, for as long as its bar takes to run out.
class FreeHintTimer : public engine::Component, public engine::PressHandler {
public:
    enum class State { HIDDEN, APPEARING, SHOWING, DISAPPEARING };

    struct Events {
        engine::Event<> OnShow;
        /// Only when the offer has run out.
        engine::Event<> OnHide;
    };
    static Events& events() { return engine::Shared<Events>(); }

    void Init(std::function<void()> clickCallback);
    void Show();
    void Hide() { SetState(State::HIDDEN); }
    /// Allows the offer again, after it was made or a hint was used.
    void Reset();
    bool visible() const { return m_state != State::HIDDEN; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    bool lively() const override { return m_state.IsAnyOf(State::APPEARING, State::DISAPPEARING); }
    void Update(const engine::FrameTime& time) override;
    void OnPointerClick(const engine::PointerEvent& event) override;
    void SetState(State state);
    bool IsDue() const;

    engine::TimedState<State> m_state{State::HIDDEN};
    std::function<void()> m_clickCallback;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Ref<ui::SlicedProgressBar> m_progressFill;
    float m_showingDuration = 0;
    bool m_shown = false;
};

} // namespace puzzle
