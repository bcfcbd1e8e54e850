#pragma once

#include <span>
#include <utility>

namespace content {

/// How many of these ascending positions, counted back from the last, are evenly spaced: a run of levels that a
/// player sees as a pattern once it is long enough.
inline int EvenRun(std::span<const int> positions) {
    if (positions.size() < 2)
        return static_cast<int>(positions.size());
    const std::size_t last = positions.size() - 1;
    const int step = positions[last] - positions[last - 1];
    std::size_t run = 2;
    while (run < positions.size() && positions[last - run + 1] - positions[last - run] == step)
        ++run;
    return static_cast<int>(run);
}

} // namespace content
