/*
 * Checks dates, clocks and locales against fixed values and against the C library. Dates are
 * parsed, calculated and numbered by week without a clock, the clock is advanced by hand, and the
 * locales come from a name or from the environment. The tests that set environment variables
 * change them for the whole process and do not put them back.
 */
#include "engine/text/Locale.h"
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(DateTime, ParsesOnlyRealMomentsInTheExactPattern) {
    constexpr std::string_view PATTERN = "yyyy-MM-dd HH:mm:ss.ffffff";
    for (const char* text : {"0001-01-01 00:00:00.000000", "2024-02-29 23:59:59.000123", "9999-12-31 23:59:59.999999"})
        EXPECT_EQ(DateTime::Parse(text, PATTERN).value().Format(PATTERN), text);
    // The default pattern has a T between date and time. Two of these texts have exactly the right
    // length, so only a check of each position catches the one-digit month and the minus sign.
    for (const char* text : {"2023-02-29T00:00:00", "0000-01-01T00:00:00", "2024-01-01T24:00:00", "2024-1-01T00:00:000",
                             "2024-01-01 00:00:00", "2024-01-01T-0:00:00", "2024-01-01", ""})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    // The constructor throws where parsing returns no value.
    EXPECT_THROW(DateTime(2024, 4, 31), std::out_of_range);
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime::Min().AddDays(-1), DateTime::Min());
    // The sum is held at the end of the calendar instead of overflowing.
    EXPECT_EQ(DateTime(2027, 1, 4).AddDays(1e300), DateTime::Max());
    EXPECT_EQ(DateTime(2024, 2, 28, 23, 59).AddMinutes(1).date(), DateTime(2024, 2, 29));

    // From 01:01:01 on 31 December to 04:05:06 on 3 January is 3 days and 3:04:05.
    const TimeSpan span = DateTime(2027, 1, 3, 4, 5, 6) - DateTime(2026, 12, 31, 1, 1, 1);
    EXPECT_EQ(std::tuple(span.days(), span.hours(), span.minutes(), span.seconds()), std::tuple(3, 3, 4, 5));
}

TEST(DateTime, IsoWeeksAgreeWithTheCLibrary) {
    // Thirty turns of the year are covered, where the ISO year may differ from the calendar's: 1
    // January 2027 is a Friday in week 53 of 2026.
    for (DateTime day(1999, 12, 20); day.year() < 2030; day = day.AddDays(1)) {
        const auto seconds = static_cast<std::time_t>((day - DateTime::UnixEpoch()).totalSeconds());
        char expected[32];
        std::strftime(expected, sizeof expected, "%G %V %w", std::gmtime(&seconds));
        const IsoWeek week = day.isoWeek();
        // Asserted, so that one mistake does not fail for thousands of days. Sunday must be 0, as
        // %w has it.
        ASSERT_EQ(fmt::format("{} {:02} {}", week.year, week.week, static_cast<int>(day.dayOfWeek())), expected) << day;
        // A week stands for its Monday, from which the day is reached again.
        ASSERT_EQ(DateTime::FromIsoWeek(week).AddDays(day.daysSinceMonday()), day);
    }
}

TEST(Clock, LocalTimeFollowsTheZoneAcrossAClockChange) {
    setenv("TZ", "Europe/Berlin", true);
    // Without this call the C library may go on using the zone it read before.
    tzset();
    SteppedClock clock;
    clock.SetLocal({2027, 3, 28, 1, 30});
    EXPECT_EQ(clock.utcNow(), DateTime(2027, 3, 28, 0, 30));
    // Setting the wall clock does not count as time passed.
    EXPECT_EQ(clock.realTime(), 0);

    clock.Advance(3600);
    // At 02:00 the clocks go to 03:00, so an hour after 01:30 it is 03:30.
    EXPECT_EQ(clock.now(), DateTime(2027, 3, 28, 3, 30));
    EXPECT_EQ(clock.now().ToUtc(), clock.utcNow());
    EXPECT_EQ(clock.realTime(), 3600);
}

TEST(Locale, ComesFromTheEnvironmentWhetherInstalledOrNot) {
    setenv("LANG", "fr_CA.UTF-8", true);
    // An empty LC_ALL counts as not set, so LANG decides. Further down, a filled one takes
    // precedence.
    setenv("LC_ALL", "", true);
    EXPECT_EQ(Locale().languageName(), "French");
    EXPECT_EQ(Locale().country(), "CA");
    setenv("LC_ALL", "de_AT@euro", true);
    EXPECT_EQ(Locale().language(), "de");
    setenv("LC_ALL", "C.UTF-8", true);
    EXPECT_EQ(Locale().languageName(), "English");
    EXPECT_EQ(Locale().country(), "");
}

TEST(Locale, WritesAndSortsAsTheCountryDoes) {
    const Locale german("de_DE");
    EXPECT_EQ(german.FormatNumber(1234.5, 2), "1.234,50");
    EXPECT_EQ(german.FormatCurrency(0.99, "EUR"), "0,99\u00a0€");
    // The month is translated, but the order stays that of the pattern.
    EXPECT_EQ(german.FormatDate({2027, 3, 1}, "MMMM d"), "März 1");
    EXPECT_EQ(german.ToUpper("größe"), "GRÖSSE");
    EXPECT_LT(german.Compare("äpfel", "Birne"), 0);
    // Swedish puts ä after z, while German sorts it with a.
    EXPECT_GT(Locale("sv_SE").Compare("äpfel", "Birne"), 0);
    EXPECT_EQ(Locale::CurrencyDecimals("jpy"), 0);
}

} // namespace
