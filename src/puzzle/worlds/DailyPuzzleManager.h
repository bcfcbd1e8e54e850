#pragma once

#include "engine/time/DateTime.h"
#include "foundation/managers/ManagerBase.h"

#include <string>

namespace puzzle {

/// The day's three medal levels: which of bronze, silver and gold comes next, and from when. Times are local.
class DailyPuzzleManager : public foundation::Manager<DailyPuzzleManager> {
public:
    struct Events {
        /// The player's stars have just reached the threshold.
        engine::Event<> OnUnlocked;
    };
    static Events& events() { return engine::Shared<Events>(); }

    void Init() override;

    int unlockStarThreshold() const;
    bool isUnlocked() const;
    bool canPlay() const;
    /// While it cannot be played: nothing more comes today.
    bool isComplete() const;

    /// "bronze", "silver" or "gold". These setters do not save the profile.
    const std::string& nextWorldID() const;
    void SetNextWorldID(std::string worldID);
    engine::DateTime nextAvailableTime() const;
    void SetNextAvailableTime(engine::DateTime time);
    /// Of the level last loaded.
    int coinReward() const { return m_coinReward; }
    void SetCoinReward(int coins) { m_coinReward = coins; }

    /// Starts over at bronze once midnight has passed, and says whether it did.
    bool CheckReset();
    /// Makes today's level of the next medal the current level. False when there is none to play.
    bool LoadLevel();
    /// Moves on from the medal that was just won.
    void NextPuzzle();
    /// Ends the wait for a medal that is due later today.
    void SkipTimer();

private:
    int m_coinReward = 0;
};

} // namespace puzzle
