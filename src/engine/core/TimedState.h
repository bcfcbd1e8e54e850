#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace engine {

/// A state and the seconds spent in it: the core of every state machine. It converts to its state, so it can be
/// compared and switched on.
template <typename State>
class TimedState {
public:
    constexpr explicit TimedState(State initial = {}) : m_state(initial) {}

    /// Zeroes the timer, also when the state stays the same.
    void Enter(State state) {
        m_state = state;
        m_timer = 0;
    }
    void Advance(float seconds) { m_timer += seconds; }

    operator State() const { return m_state; }
    State get() const { return m_state; }
    float timer() const { return m_timer; }

    template <typename... States>
    bool IsAnyOf(States... states) const {
        return ((m_state == states) || ...);
    }

    bool Reached(float duration) const { return m_timer >= duration; }
    /// The share of `duration` that has passed, from 0 to 1.
    float Progress(float duration) const { return duration > 0 ? std::min(m_timer / duration, 1.0f) : 1.0f; }

    /// The current state's entry in a table indexed by state, such as a class's `STATE_DURATION`.
    template <typename T, std::size_t N>
    const T& Lookup(const std::array<T, N>& table) const {
        return table.at(static_cast<std::size_t>(m_state));
    }

private:
    State m_state;
    float m_timer = 0;
};

} // namespace engine
