/*
 * Converts between a count of microseconds since the start of year 1 and calendar fields, text,
 * ISO weeks and local time. The constructor and Parse both go through Compose, which yields
 * nothing for a date that does not exist; the date getters go back through Calendar. Sums pass
 * through operator+, which holds them within the range, so the stored count is never negative.
 */
#include "engine/time/DateTime.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <chrono>
#include <ctime>
#include <ostream>
#include <stdexcept>

namespace engine {

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t SECOND = 1'000'000;
constexpr std::int64_t DAY = 86'400 * SECOND;
constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;
constexpr std::int64_t DAY_COUNT = (chrono::sys_days(chrono::year(10000) / 1 / 1) - FIRST_DAY).count();
constexpr TimeSpan WHOLE_RANGE = TimeSpan::FromMicroseconds(DAY_COUNT * DAY - 1);

/// The symbols of a pattern, and the numbers they stand for in the same order.
constexpr std::array<std::string_view, 7> SYMBOLS{"yyyy", "MM", "dd", "HH", "mm", "ss", "ffffff"};
using Fields = std::array<int, SYMBOLS.size()>;

// Case tells MM for months from mm for minutes. No symbol is the start of another, so the order of
// the search does not matter.
std::optional<std::size_t> LeadingSymbol(std::string_view pattern) {
    for (std::size_t index = 0; index < SYMBOLS.size(); ++index) {
        if (pattern.starts_with(SYMBOLS[index]))
            return index;
    }
    return std::nullopt;
}

std::optional<DateTime> Compose(const Fields& fields) {
    const auto [year, month, day, hour, minute, second, microsecond] = fields;
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    // The ranges above let through days such as 31 April, which ok() turns down.
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok())
        return std::nullopt;
    const std::int64_t days = (chrono::sys_days(date) - FIRST_DAY).count();
    const int seconds = (hour * 60 + minute) * 60 + second;
    return DateTime() + TimeSpan::FromMicroseconds(days * DAY + seconds * SECOND + microsecond);
}

chrono::year_month_day Calendar(TimeSpan sinceMin) {
    return FIRST_DAY + chrono::days(sinceMin.days());
}

TimeSpan ZoneOffsetAt(DateTime utc) {
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).totalMicroseconds() / SECOND;
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan::FromMicroseconds(local.tm_gmtoff * SECOND);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto time = Compose({year, month, day, hour, minute, second, 0});
    if (!time)
        throw std::out_of_range(
            fmt::format("there is no {}-{}-{} {}:{:02}:{:02}", year, month, day, hour, minute, second));
    *this = *time;
}

DateTime DateTime::Max() {
    return Min() + WHOLE_RANGE;
}

DateTime DateTime::FromIsoWeek(IsoWeek week) {
    const DateTime inFirstWeek(week.year, 1, 4);
    // 4 January lies in week 1 of every ISO year. For week 2 of 2026 it is a Sunday, so moving on
    // by 7 - 6 days gives Monday 5 January.
    return inFirstWeek.AddDays((week.week - 1.0) * 7 - inFirstWeek.daysSinceMonday());
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size())
        return std::nullopt;
    // Fields missing from the pattern keep these values: "08:30" read with "HH:mm" is half past
    // eight on 1 January of year 1.
    Fields fields{1, 1, 1};
    for (std::size_t at = 0; at < pattern.size();) {
        if (const auto symbol = LeadingSymbol(pattern.substr(at))) {
            const char* first = text.data() + at;
            const char* last = first + SYMBOLS[*symbol].size();
            // from_chars accepts a minus sign, which would let "-5" pass as two digits. If it
            // stops before the end, it met something other than a digit.
            if (*first == '-' || std::from_chars(first, last, fields[*symbol]).ptr != last)
                return std::nullopt;
            at += SYMBOLS[*symbol].size();
        } else if (text[at] == pattern[at]) {
            ++at;
        } else {
            return std::nullopt;
        }
    }
    return Compose(fields);
}

int DateTime::year() const {
    return static_cast<int>(Calendar(m_sinceMin).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(m_sinceMin).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(m_sinceMin).day()));
}

int DateTime::dayOfYear() const {
    return (*this - DateTime(year(), 1, 1)).days() + 1;
}

IsoWeek DateTime::isoWeek() const {
    // The Thursday decides the year: Friday 1 January 2027 steps back to day 365 of 2026, and 364
    // / 7 + 1 makes it week 53 of 2026.
    const DateTime thursday = AddDays(3 - daysSinceMonday());
    return {thursday.year(), (thursday.dayOfYear() - 1) / 7 + 1};
}

TimeSpan DateTime::timeOfDay() const {
    return TimeSpan::FromMicroseconds(m_sinceMin.totalMicroseconds() % DAY);
}

DateTime DateTime::ToLocal() const {
    return *this + ZoneOffsetAt(*this);
}

// In a zone that goes from one to two hours ahead at 01:00 UTC, 01:30 local first takes two hours
// off and gives 23:30, where the offset is one hour, so the answer is 00:30.
DateTime DateTime::ToUtc() const {
    // The offset depends on the answer, so a first guess settles which side of a clock change this lies on.
    return *this - ZoneOffsetAt(*this - ZoneOffsetAt(*this));
}

std::string DateTime::Format(std::string_view pattern) const {
    const auto microsecond = static_cast<int>(m_sinceMin.totalMicroseconds() % SECOND);
    const Fields fields{year(), month(), day(), hour(), minute(), second(), microsecond};
    std::string text;
    // The length of the text is also the place in the pattern, since each symbol is padded to
    // exactly its own width, such as 03 for MM.
    while (text.size() < pattern.size()) {
        if (const auto symbol = LeadingSymbol(pattern.substr(text.size())))
            text += fmt::format("{:0{}}", fields[*symbol], SYMBOLS[*symbol].size());
        else
            text += pattern[text.size()];
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // Limiting the span before adding, not the sum after it, also keeps the addition from
    // overflowing.
    sum.m_sinceMin = m_sinceMin + std::clamp(span, -m_sinceMin, WHOLE_RANGE - m_sinceMin);
    return sum;
}

std::ostream& operator<<(std::ostream& stream, DateTime time) {
    return stream << time.Format();
}

} // namespace engine
