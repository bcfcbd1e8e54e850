#pragma once

#include "foundation/managers/ManagerBase.h"
#include "tournament/rules/TournamentBot.h"
#include "tournament/rules/TournamentPlayer.h"

#include <optional>
#include <vector>

namespace tournament {

/// Holds one tournament after another on the network clock: announces it, counts the player's stars, settles it once,
/// and moves the player between leagues. What must survive a restart is in the profile; the rest is recomputed.
class TournamentManager : public foundation::Manager<TournamentManager> {
public:
    enum class Status { LOCKED, PENDING, ACTIVE, OVER, OFFLINE };

    struct Events {
        engine::Event<> OnUnlocked;
        /// The league (from 1), the stars collected and the final rank (from 1).
        engine::Event<int, int, int> OnCompleted;
    };
    static Events& events() { return engine::Shared<Events>(); }

    static constexpr int RESET_HOUR = 12;
    static constexpr int LEAGUE_PROMOTION_RANK_THRESHOLD = 15;
    static constexpr int LEAGUE_DEMOTION_RANK_THRESHOLD = 26;

    void Init() override;

    Status status() const { return m_status; }
    bool isUnlocked() const;
    int unlockStarThreshold() const;
    bool canClaim() const;
    /// Until the present phase ends; zero while locked or offline.
    engine::TimeSpan timeRemaining() const;
    /// On the network clock; the latest possible date while locked or offline.
    engine::DateTime nextStartTime() const;

    /// Sorted, without the bots that have not scored yet. Nothing while the network clock is not ready.
    std::optional<std::vector<TournamentPlayer>> GetPlayers() const;
    /// From 0. Once over it is the final place, which is -1 if the player never had one. Cheap enough for every frame.
    int GetUserRank() const;
    /// What the player would win by collecting no more stars.
    int GetPredictedReward() const;
    /// Pays the last settled tournament's reward, once.
    void Claim();

private:
    void Update(const engine::FrameTime& time) override;
    void OnStarCountChanged(int before, int after);
    void RefreshStatus();
    void Settle();
    void CalculateDates(engine::DateTime now);
    void CalculateLeague();
    void CalculateBots();
    int GetUserRankAt(engine::DateTime time) const;
    engine::DateTime phaseEnd() const;
    static int GetReward(int rank);

    Status m_status = Status::LOCKED;
    std::vector<std::string> m_botNames;
    std::vector<TournamentBot> m_bots;
    /// The network clock's last reading, which stands in for it between its going away and the next frame.
    engine::DateTime m_lastTime;
};

} // namespace tournament
