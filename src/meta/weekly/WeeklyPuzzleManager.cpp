/*
 * Answers what is on today from a map that Init fills, keyed by ISO week, and from the player's
 * profile. The methods for the current puzzle read the clock at each call, so nothing has to be
 * refreshed at midnight. Init also listens to the star count, to announce the moment at which the
 * puzzle unlocks.
 */
#include "meta/weekly/WeeklyPuzzleManager.h"

#include "engine/Runtime.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/profile/Profile.h"
#include "puzzle/worlds/LevelManager.h"

namespace meta {

using namespace engine;
using namespace foundation;
using namespace puzzle;

ProfileProgress::World WeeklyPuzzleManager::GetProgress(const WorldProperties& world) {
    return Profile::instance().progress().GetWorld(GameMode::WEEKLY, world.id);
}

bool WeeklyPuzzleManager::IsCompleted(const WorldProperties& world) {
    return GetProgress(world).status == ProfileProgress::Status::COMPLETED;
}

void WeeklyPuzzleManager::Init() {
    for (const WorldProperties& world : LevelManager::instance().GetWorlds(GameMode::WEEKLY)) {
        // The map holds the address of the level manager's record, which must stay where it is as
        // long as the map is used. Of two worlds for the same week, the later one wins.
        if (const auto& weekly = world.weeklyPuzzle)
            m_worlds[{weekly->year, weekly->week}] = &world;
    }
    Listen(ProfilePlayer::events().OnStarCountChanged,
           [this](int before, int after) { OnStarCountChanged(before, after); });
    SetInitialized();
}

bool WeeklyPuzzleManager::isUnlocked() const {
    return Profile::instance().player().stars() >= unlockStarThreshold();
}

int WeeklyPuzzleManager::unlockStarThreshold() const {
    return Config::instance().GetAmount("weeklyPuzzle.unlockStarThreshold", 0);
}

DateTime WeeklyPuzzleManager::nextDate() const {
    return runtime().clock().now().date().AddDays(1);
}

int WeeklyPuzzleManager::GetCurrentDayInWeekIndex() const {
    return GetDayInWeekIndex(runtime().clock().now());
}

const WorldProperties* WeeklyPuzzleManager::GetCurrentPuzzle() const {
    return GetPuzzle(runtime().clock().now());
}

const WorldProperties* WeeklyPuzzleManager::GetPuzzle(DateTime date) const {
    // The key has the ISO year, which can differ from the calendar year around New Year, and the
    // worlds' records have to follow it.
    const auto found = m_worlds.find(GetWeekAndYear(date));
    return found == m_worlds.end() ? nullptr : found->second;
}

bool WeeklyPuzzleManager::hasCurrentPuzzle() const {
    return HasPuzzle(runtime().clock().now());
}

bool WeeklyPuzzleManager::HasPuzzle(DateTime date) const {
    const WorldProperties* world = GetPuzzle(date);
    return world && world->available;
}

bool WeeklyPuzzleManager::CanPlayForFree() const {
    const ProfileWeeklyPuzzle& record = Profile::instance().weeklyPuzzle();
    const DateTime today = runtime().clock().now().date();
    // Whole days are compared: after a win at 23:50, the next level is free at 00:10.
    return (isUnlocked() && today > record.lastLevelCompleted.date()) || today == record.levelUnlockPurchased.date();
}

void WeeklyPuzzleManager::OnStarCountChanged(int before, int after) const {
    const int threshold = unlockStarThreshold();
    // Just the step across the threshold counts: at a threshold of 10, going from 9 to 12 raises
    // the event, going from 10 to 12 does not.
    if (before < threshold && threshold <= after)
        events().OnUnlocked.Raise();
}

} // namespace meta
