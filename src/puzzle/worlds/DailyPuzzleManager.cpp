/*
 * Decides which medal of the daily puzzle is next, when it can be played and which level it uses.
 * The progress lives in the profile's record, and the methods here read and change it there.
 * LoadLevel() counts the day and picks the level, NextPuzzle() moves from bronze to silver to
 * gold, and CheckReset() returns to bronze on a new day.
 */
#include "puzzle/worlds/DailyPuzzleManager.h"

#include "engine/Runtime.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/profile/Profile.h"
#include "foundation/utils/Numbers.h"
#include "puzzle/worlds/LevelManager.h"

namespace puzzle {

using namespace engine;
using namespace foundation;

namespace {

constexpr std::string_view BRONZE = "bronze";
constexpr std::string_view SILVER = "silver";
constexpr std::string_view GOLD = "gold";

ProfileDailyPuzzle& Record() {
    return Profile::instance().dailyPuzzle();
}

DateTime Now() {
    return runtime().clock().now();
}

// The day is added before the time is cut off, so 15:30 today gives 00:00 tomorrow.
DateTime NextMidnight() {
    return Now().AddDays(1).date();
}

void Schedule(std::string_view medal, DateTime availableTime) {
    Record().nextWorldID = medal;
    Record().nextAvailableTime = availableTime;
}

/// Counts today, unless a level was already started on it.
void CountDay() {
    // Compares calendar days, not hours: playing at 23:50 and again at 00:10 counts as two days.
    if (Record().lastPlayedTime.date() == Now().date())
        return;
    Record().lastPlayedTime = Now();
    Utils::Increment(Record().dayIndex);
    Profile::instance().Save();
}

} // namespace

void DailyPuzzleManager::Init() {
    Listen(ProfilePlayer::events().OnStarCountChanged, [this](int before, int after) {
        // Raised only on crossing the threshold. With 20 stars needed, going from 18 to 21 raises
        // it and from 21 to 25 does not.
        if (before < unlockStarThreshold() && after >= unlockStarThreshold())
            events().OnUnlocked.Raise();
    });
    SetInitialized();
}

int DailyPuzzleManager::unlockStarThreshold() const {
    return Config::instance().GetAmount("dailyPuzzle.unlockStarThreshold", 0);
}

bool DailyPuzzleManager::isUnlocked() const {
    return Profile::instance().player().stars() >= unlockStarThreshold();
}

bool DailyPuzzleManager::canPlay() const {
    return Now() >= nextAvailableTime();
}

bool DailyPuzzleManager::isComplete() const {
    return nextAvailableTime().date() != Now().date();
}

const std::string& DailyPuzzleManager::nextWorldID() const {
    return Record().nextWorldID;
}

void DailyPuzzleManager::SetNextWorldID(std::string worldID) {
    Record().nextWorldID = std::move(worldID);
}

DateTime DailyPuzzleManager::nextAvailableTime() const {
    return Record().nextAvailableTime;
}

void DailyPuzzleManager::SetNextAvailableTime(DateTime time) {
    Record().nextAvailableTime = time;
}

bool DailyPuzzleManager::CheckReset() {
    if (Now() < Record().nextReset)
        return false;
    // The earliest possible time makes bronze playable at once.
    Schedule(BRONZE, DateTime::Min());
    // Setting the next reset from the present time means that several days away lead to one reset,
    // not one for each day.
    Record().nextReset = NextMidnight();
    Profile::instance().Save();
    return true;
}

bool DailyPuzzleManager::LoadLevel() {
    Config& config = Config::instance();
    // A record without a medal yet gets its first one from the config, playable at once.
    if (nextWorldID().empty())
        Schedule(config.GetValue("dailyPuzzle.initialWorldID", ""), DateTime::Min());
    // A day on which the player tried counts, whether or not its medal could be found.
    CountDay();
    const std::string medal = nextWorldID();
    const WorldProperties* world = LevelManager::instance().GetWorld(GameMode::DAILY, medal);
    // The count is checked here also because it is the divisor below.
    if (!world || world->levelCount < 1) {
        Log::Warning("[DailyPuzzleManager] There are no levels for '{}'", medal);
        return false;
    }
    // The medal's name is part of the config key, as in "dailyPuzzle.bronzeCoinReward". For other
    // worlds the reward keeps its value.
    if (medal == BRONZE || medal == SILVER || medal == GOLD)
        m_coinReward = config.GetAmount(fmt::format("dailyPuzzle.{}CoinReward", medal), 0);
    // Wraps around when the days outnumber the levels: day index 32 with 30 levels gives level 2.
    // A negative index counts as 0.
    const int index = std::max(Record().dayIndex, 0) % world->levelCount;
    return LevelManager::instance().LoadLevel(GameMode::DAILY, medal, index) != nullptr;
}

void DailyPuzzleManager::NextPuzzle() {
    Config& config = Config::instance();
    // The branches exclude each other, so one call moves on by one medal. With a silver delay of
    // 1.5 hours, finishing bronze at 10:00 opens silver at 11:30.
    if (nextWorldID() == BRONZE)
        Schedule(SILVER, Now().AddHours(config.GetAmount("dailyPuzzle.silverDelay", 0.0f)));
    else if (nextWorldID() == SILVER)
        Schedule(GOLD, Now().AddHours(config.GetAmount("dailyPuzzle.goldDelay", 0.0f)));
    else if (nextWorldID() == GOLD)
        Schedule(BRONZE, NextMidnight());
    Profile::instance().Save();
}

void DailyPuzzleManager::SkipTimer() {
    // Only a wait that ends later today can be skipped. After gold the next time is tomorrow's
    // midnight, and that wait stays.
    if (canPlay() || isComplete())
        return;
    SetNextAvailableTime(Now());
    Profile::instance().Save();
}

} // namespace puzzle
