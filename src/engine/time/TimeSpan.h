/*
 * Holds a signed count of microseconds and converts it from and to larger units. The factories for
 * minutes, hours and days go through FromSeconds, which rounds and limits; FromMicroseconds and
 * the operators work on the plain count and do not limit it.
 */
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>

namespace engine {

/// A length of time, to the microsecond. It may be negative.
class TimeSpan {
public:
    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromMicroseconds(std::int64_t count) { return TimeSpan(count); }
    /// These saturate at a length longer than the whole calendar; NaN gives zero.
    static constexpr TimeSpan FromSeconds(double seconds) {
        constexpr double LIMIT = 1e18;
        // NaN is the one value unequal to itself. The limit lies below the largest 64-bit integer,
        // about 9.2e18, so the cast below is well defined.
        const double count = seconds == seconds ? std::clamp(seconds * SECOND, -LIMIT, LIMIT) : 0;
        // The cast cuts towards zero, so half a microsecond is first added away from zero: -1.6
        // becomes -2.1 and then -2.
        return TimeSpan(static_cast<std::int64_t>(count < 0 ? count - 0.5 : count + 0.5));
    }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static constexpr TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    /// The whole days, and what is left of the span in each smaller unit.
    constexpr int days() const { return static_cast<int>(m_microseconds / DAY); }
    // Division cuts towards zero, so the parts of a negative span are negative too: minus 90
    // minutes gives -1 hour and -30 minutes.
    constexpr int hours() const { return static_cast<int>(m_microseconds / HOUR % 24); }
    constexpr int minutes() const { return static_cast<int>(m_microseconds / MINUTE % 60); }
    constexpr int seconds() const { return static_cast<int>(m_microseconds / SECOND % 60); }

    constexpr double totalHours() const { return static_cast<double>(m_microseconds) / HOUR; }
    constexpr double totalMinutes() const { return static_cast<double>(m_microseconds) / MINUTE; }
    constexpr double totalSeconds() const { return static_cast<double>(m_microseconds) / SECOND; }
    constexpr std::int64_t totalMicroseconds() const { return m_microseconds; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_microseconds + other.m_microseconds); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_microseconds - other.m_microseconds); }
    constexpr TimeSpan operator-() const { return TimeSpan(-m_microseconds); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr std::int64_t SECOND = 1'000'000;
    static constexpr std::int64_t MINUTE = 60 * SECOND;
    static constexpr std::int64_t HOUR = 60 * MINUTE;
    static constexpr std::int64_t DAY = 24 * HOUR;

    constexpr explicit TimeSpan(std::int64_t microseconds) : m_microseconds(microseconds) {}

    std::int64_t m_microseconds = 0;
};

} // namespace engine
