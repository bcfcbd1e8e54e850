#pragma once

#include "engine/time/TimeSpan.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DayOfWeek { SUNDAY, MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY };

/// A week of ISO 8601: it starts on a Monday and belongs to the year of its Thursday.
struct IsoWeek {
    int year = 1;
    int week = 1;

    auto operator<=>(const IsoWeek&) const = default;
};

/// A date and time of day in the years 1 to 9999, to the microsecond. It does not know its time zone, and arithmetic
/// stops at the ends of the range. The default is the earliest, which stands for "never".
class DateTime {
public:
    /// Patterns are made of yyyy, MM, dd, HH, mm, ss and ffffff; any other character stands for itself.
    static constexpr std::string_view ISO_PATTERN = "yyyy-MM-ddTHH:mm:ss";

    constexpr DateTime() = default;
    /// Throws std::out_of_range if there is no such date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime Min() { return {}; }
    static DateTime Max();
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    /// Midnight at the start of the week's Monday.
    static DateTime FromIsoWeek(IsoWeek week);
    /// Nothing unless the text matches the pattern exactly and names a real moment.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern = ISO_PATTERN);

    int year() const;
    int month() const;
    int day() const;
    int hour() const { return m_sinceMin.hours(); }
    int minute() const { return m_sinceMin.minutes(); }
    int second() const { return m_sinceMin.seconds(); }
    DayOfWeek dayOfWeek() const { return static_cast<DayOfWeek>((m_sinceMin.days() + 1) % 7); }
    /// 0 on a Monday, 6 on a Sunday.
    int daysSinceMonday() const { return m_sinceMin.days() % 7; }
    /// 1 on the first of January.
    int dayOfYear() const;
    IsoWeek isoWeek() const;
    /// Midnight at the start of the day.
    DateTime date() const { return *this - timeOfDay(); }
    TimeSpan timeOfDay() const;

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    /// Takes this as UTC and gives the time in the system's zone.
    DateTime ToLocal() const;
    /// Takes this as a time in the system's zone and gives UTC.
    DateTime ToUtc() const;

    std::string Format(std::string_view pattern = ISO_PATTERN) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return m_sinceMin - other.m_sinceMin; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    auto operator<=>(const DateTime&) const = default;

private:
    TimeSpan m_sinceMin;
};

std::ostream& operator<<(std::ostream& stream, DateTime time);

} // namespace engine
