/*
 * Reads the system's clocks in microseconds, elapsed time from CLOCK_BOOTTIME and dates from
 * CLOCK_REALTIME, and moves the stepped clock by hand.
 */
#include "engine/time/Clock.h"

#include <ctime>

namespace engine {

namespace {

TimeSpan Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return TimeSpan::FromMicroseconds(std::int64_t{time.tv_sec} * 1'000'000 + time.tv_nsec / 1000);
}

} // namespace

SystemClock::SystemClock() : m_start(Read(CLOCK_BOOTTIME)) {}

double SystemClock::realTime() const {
    return (Read(CLOCK_BOOTTIME) - m_start).totalSeconds();
}

DateTime SystemClock::utcNow() const {
    return DateTime::UnixEpoch() + Read(CLOCK_REALTIME);
}

void SteppedClock::Advance(double seconds) {
    const TimeSpan step = TimeSpan::FromSeconds(seconds);
    // Loading and storing are two steps, which is enough while one thread alone moves the clock.
    m_elapsed = m_elapsed.load() + step;
    m_utc = m_utc.load() + step;
}

} // namespace engine
