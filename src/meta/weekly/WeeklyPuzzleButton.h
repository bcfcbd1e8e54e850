#pragma once

#include "engine/canvas/Image.h"
#include "engine/controls/Button.h"
#include "engine/core/TimedState.h"
#include "engine/text/Text.h"
#include "puzzle/records/WeeklyBoard.h"

#include <array>

namespace meta {

/// The world map's way into the weekly puzzle, with a cell for each day that is solved and a pulsing one for the next.
class WeeklyPuzzleButton : public engine::Component {
public:
    enum class State { UNAVAILABLE, LOCKED, READY, DAY_COMPLETE, WEEK_COMPLETE };

    void Init();
    void Refresh();
    State state() const { return m_state; }

private:
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);
    void ShowProgress();
    void ShowStatus();

    engine::TimedState<State> m_state{State::UNAVAILABLE};
    int m_worldProgress = 0;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::SceneObject> m_progressContainer;
    std::array<engine::Ref<engine::Image>, puzzle::WeeklyBoard::LEVELS_PER_WEEK> m_progressFill;
    engine::Ref<engine::Text> m_statusText;
};

} // namespace meta
