#pragma once

#include "engine/core/TimedState.h"

namespace ui {

/// The timing of a punch: a scale that, after a delay, swells quickly and settles slowly.
class Punch {
public:
    enum class State { IDLE, DELAY, GROWING, SHRINKING };

    void Start(float delay);
    void Advance(float seconds);

    State state() const { return m_state; }
    /// From 1 up to `peak` and back.
    float Scale(float peak) const;

private:
    engine::TimedState<State> m_state{State::IDLE};
    float m_delay = 0;
};

} // namespace ui
