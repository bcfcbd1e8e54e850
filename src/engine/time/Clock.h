#pragma once

#include "engine/time/DateTime.h"

#include <atomic>

namespace engine {

/// The one source of time. It may be read from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the clock was made. Setting the device's date does not change it.
    virtual double realTime() const = 0;
    virtual DateTime utcNow() const = 0;
    /// In the system's time zone.
    DateTime now() const { return utcNow().ToLocal(); }
};

/// The machine's clock. Its real time runs on while the machine sleeps.
class SystemClock final : public Clock {
public:
    SystemClock();

    double realTime() const override;
    DateTime utcNow() const override;

private:
    TimeSpan m_start;
};

/// A clock that moves only when told to, by one thread.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(DateTime utc = DateTime(2027, 1, 4, 9)) : m_utc(utc) {}

    double realTime() const override { return m_elapsed.load().totalSeconds(); }
    DateTime utcNow() const override { return m_utc; }

    void Advance(double seconds);
    void SetUtc(DateTime utc) { m_utc = utc; }
    void SetLocal(DateTime local) { SetUtc(local.ToUtc()); }

private:
    std::atomic<TimeSpan> m_elapsed;
    std::atomic<DateTime> m_utc;
};

} // namespace engine
