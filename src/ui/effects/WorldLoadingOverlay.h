#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/TimedState.h"
#include "ui/tweens/Tweener.h"

#include <vector>

namespace ui {

/// Fades in over the world map while a world loads, then plays the tweens below it. It needs a canvas group.
class WorldLoadingOverlay : public engine::Component {
public:
    enum class State { HIDDEN, DELAY, APPEARING, SHOWING };

    void Init();
    void Show();
    void Hide() { SetState(State::HIDDEN); }
    bool visible() const { return m_state != State::HIDDEN; }

private:
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);

    engine::TimedState<State> m_state{State::HIDDEN};
    engine::Ref<engine::CanvasGroup> m_group;
    std::vector<engine::Ref<Tweener>> m_tweeners;
};

} // namespace ui
