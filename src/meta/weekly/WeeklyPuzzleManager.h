#pragma once

#include "engine/time/DateTime.h"
#include "foundation/managers/ManagerBase.h"
#include "foundation/profile/ProfileProgress.h"
#include "puzzle/records/WorldProperties.h"

#include <map>

namespace meta {

/// The calendar of the weekly puzzle: which picture belongs to which ISO week, and what may be played today.
/// All of its dates are local.
class WeeklyPuzzleManager : public foundation::Manager<WeeklyPuzzleManager> {
public:
    struct Events {
        /// The player's stars have just reached the threshold.
        engine::Event<> OnUnlocked;
    };
    static Events& events() { return engine::Shared<Events>(); }

    /// 0 on a Monday, 6 on a Sunday: the index of that day's level.
    static int GetDayInWeekIndex(engine::DateTime date) { return date.daysSinceMonday(); }
    static engine::IsoWeek GetWeekAndYear(engine::DateTime date) { return date.isoWeek(); }
    /// Midnight at the start of the Monday. A week outside its year counts on into the neighbouring one.
    static engine::DateTime GetWeekStartDate(int year, int week) { return engine::DateTime::FromIsoWeek({year, week}); }
    static engine::DateTime GetWeekEndDate(int year, int week) { return GetWeekStartDate(year, week).AddDays(7); }

    /// Its `level` is the number of days solved.
    static foundation::ProfileProgress::World GetProgress(const puzzle::WorldProperties& world);
    static bool IsCompleted(const puzzle::WorldProperties& world);

    void Init() override;

    bool isUnlocked() const;
    int unlockStarThreshold() const;
    /// The next midnight.
    engine::DateTime nextDate() const;
    int GetCurrentDayInWeekIndex() const;

    /// Null in a week that has no picture. The world may still be one that is not `available`.
    const puzzle::WorldProperties* GetCurrentPuzzle() const;
    /// Whether the week of that date has a picture that can be played.
    bool HasPuzzle(engine::DateTime date) const;
    bool hasCurrentPuzzle() const;
    /// One level a day is free, and so is one that was paid for today and is still unsolved.
    bool CanPlayForFree() const;

private:
    const puzzle::WorldProperties* GetPuzzle(engine::DateTime date) const;
    void OnStarCountChanged(int before, int after) const;

    std::map<engine::IsoWeek, const puzzle::WorldProperties*> m_worlds;
};

} // namespace meta
