#pragma once

namespace puzzle {

/// What one completion does to the bar that counts levels towards the next coin reward.
struct CoinBarStep {
    int from = 0;
    int to = 0;
    /// Zero when there is no bar.
    int total = 0;

    /// `levelsCompleted` already includes a completion that `advances` the bar.
    static constexpr CoinBarStep After(int levelsCompleted, int interval, bool advances) {
        if (interval < 1)
            return {};
        const int value = levelsCompleted % interval;
        if (!advances)
            return {value, value, interval};
        const int to = value == 0 ? interval : value;
        return {to - 1, to, interval};
    }

    constexpr bool fillsBar() const { return total > 0 && to == total; }
};

} // namespace puzzle
