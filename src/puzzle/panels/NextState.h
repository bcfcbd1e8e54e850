#pragma once

namespace puzzle {

/// For animations whose states are declared in the order in which they play.
template <typename State>
constexpr State NextState(State state) {
    return static_cast<State>(static_cast<int>(state) + 1);
}

} // namespace puzzle
