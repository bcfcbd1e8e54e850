#pragma once

namespace engine {

/// For state machines whose states are declared in the order in which they run.
template <typename State>
constexpr State NextState(State state) {
    return static_cast<State>(static_cast<int>(state) + 1);
}

} // namespace engine
