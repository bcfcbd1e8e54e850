/*
 * Runs the tournament as a state machine over the dates in the profile. Update watches the network
 * clock and calls RefreshStatus when a phase ends or the clock comes back. RefreshStatus settles a
 * finished tournament, moves on to the next one, sets the status, rebuilds the bots and saves.
 * Stars arrive through an event and count only while a tournament is active. Ranks start from 0
 * throughout, and 1 is added only for reporting.
 */
#include "tournament/TournamentManager.h"

#include "foundation/config/Config.h"
#include "foundation/online/OnlineTimeManager.h"
#include "foundation/profile/Profile.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/rewards/Coins.h"
#include "tournament/rules/BotField.h"

#include <algorithm>

namespace tournament {

using namespace engine;
using namespace foundation;

namespace {

// The highest league, itself included: leagues in the profile run from 0 to this value.
constexpr int TOP_LEAGUE = LEAGUE_STARS.size() + 1;

// One step of the reward table. The last rank belongs to the band and counts from 0, so 9 is tenth
// place.
struct RewardBand {
    int lastRank;
    std::string_view key;
};

// GetReward does a binary search here, so the ranks must ascend. The final entry catches every
// remaining rank, so the search can't run off the end.
constexpr RewardBand REWARDS[] = {
    {0, "tournament.firstPlaceCoinReward"}, {1, "tournament.secondPlaceCoinReward"},
    {2, "tournament.thirdPlaceCoinReward"}, {9, "tournament.topTenCoinReward"},
    {19, "tournament.topTwentyCoinReward"}, {29, "tournament.topThirtyCoinReward"},
    {39, "tournament.topFourtyCoinReward"}, {std::numeric_limits<int>::max(), "tournament.defaultCoinReward"}};

ProfileTournament& record() {
    return Profile::instance().tournament();
}

int Setting(std::string_view key) {
    return Config::instance().GetAmount(key, 0);
}

// A negative setting counts as 0, so a tournament never ends before it starts.
int DurationHours() {
    return std::max(Setting("tournament.duration"), 0);
}

// The time of day is dropped first, so any moment of a day gives the same start.
DateTime StartOnDayOf(DateTime day) {
    return day.date().AddHours(Setting("tournament.startHour"));
}

DateTime ResetOnDayOf(DateTime day) {
    return day.date().AddHours(TournamentManager::RESET_HOUR);
}

std::optional<DateTime> NetworkTime() {
    const OnlineTimeManager& clock = OnlineTimeManager::instance();
    return clock.ready() ? std::optional(clock.now()) : std::nullopt;
}

} // namespace

void TournamentManager::Init() {
    Log::CatchErrors("[TournamentManager] Failed to load the bot names", [&] { m_botNames = LoadBotNames(); });
    // An unlocked tournament begins as offline even if the clock is ready. That makes the first
    // Update with a ready clock run RefreshStatus, which finds the real status.
    m_status = isUnlocked() ? Status::OFFLINE : Status::LOCKED;
    Listen(ProfilePlayer::events().OnStarCountChanged,
           [this](int before, int after) { OnStarCountChanged(before, after); });
    SetInitialized();
}

bool TournamentManager::isUnlocked() const {
    return Profile::instance().player().stars() >= unlockStarThreshold();
}

int TournamentManager::unlockStarThreshold() const {
    return Setting("tournament.unlockStarThreshold");
}

bool TournamentManager::canClaim() const {
    return !record().claimed && record().coinReward > 0;
}

TimeSpan TournamentManager::timeRemaining() const {
    if (m_status == Status::LOCKED || m_status == Status::OFFLINE)
        return {};
    // A phase can be past its end until the next Update notices, hence the floor of zero.
    return std::max(phaseEnd() - NetworkTime().value_or(m_lastTime), TimeSpan());
}

DateTime TournamentManager::nextStartTime() const {
    switch (m_status) {
    case Status::PENDING: return record().startTime;
    case Status::ACTIVE:
    // CalculateDates derives the next start from the same nextTime, so the announced date agrees
    // with it.
    case Status::OVER: return StartOnDayOf(record().nextTime);
    default: return DateTime::Max();
    }
}

std::optional<std::vector<TournamentPlayer>> TournamentManager::GetPlayers() const {
    const auto now = NetworkTime();
    if (!now)
        return std::nullopt;

    const ProfileTournament& entry = record();
    // The player is listed even with no stars, whereas a bot has to score first.
    std::vector<TournamentPlayer> players{{.name = entry.nickname, .score = entry.starsCollected, .isUser = true}};
    for (const TournamentBot& bot : m_bots) {
        if (const int score = bot.GetScore(entry.startTime, entry.endTime, *now); score > 0)
            players.push_back({.name = bot.name, .score = score, .joinTime = entry.pendingTime + bot.startInterval});
    }
    std::ranges::sort(players, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    // The reward has to be looked up before the rank is incremented, as both belong to the same
    // place.
    for (int rank = 0; TournamentPlayer & player : players) {
        player.coinReward = GetReward(rank);
        player.rank = rank++;
    }
    return players;
}

int TournamentManager::GetUserRank() const {
    if (m_status == Status::OVER)
        return record().finalRank;
    return m_status == Status::ACTIVE ? GetUserRankAt(NetworkTime().value_or(m_lastTime)) : 0;
}

int TournamentManager::GetPredictedReward() const {
    // Compares the player's present stars with the bots at the latest possible date, so a lead
    // over bots that are still scoring doesn't count.
    return m_status == Status::ACTIVE ? GetReward(GetUserRankAt(DateTime::Max())) : 0;
}

void TournamentManager::Claim() {
    // The flag is set before the coins are granted, so a second call pays nothing.
    if (!std::exchange(record().claimed, true))
        services::GrantCoins(record().coinReward, "tournamentReward");
}

void TournamentManager::Update(const FrameTime&) {
    // Only a change in the star count leads out of the locked state.
    if (m_status == Status::LOCKED)
        return;
    const auto now = NetworkTime();
    if (!now) {
        m_status = Status::OFFLINE;
        return;
    }
    m_lastTime = *now;
    if (m_status == Status::OFFLINE || *now > phaseEnd())
        RefreshStatus();
}

// Stars count towards the tournament only while it is active. While it is locked, crossing the
// threshold upwards unlocks it.
void TournamentManager::OnStarCountChanged(int before, int after) {
    if (m_status == Status::ACTIVE) {
        // A loss of stars adds 0 rather than subtracting. The sum is made in 64 bits and capped,
        // so it can't overflow.
        const std::int64_t collected = record().starsCollected + std::int64_t{std::max(after - before, 0)};
        record().starsCollected = static_cast<int>(std::min<std::int64_t>(collected, std::numeric_limits<int>::max()));
        Profile::instance().Save();
    } else if (m_status == Status::LOCKED && before < unlockStarThreshold() && after >= unlockStarThreshold()) {
        // The status has to change before the event is raised, because listeners such as the
        // tournament button read it at once.
        RefreshStatus();
        events().OnUnlocked.Raise();
    }
}

// The order matters. Settling needs the old dates, stars and league, which the move to the next
// tournament overwrites; the status then follows from the new dates.
void TournamentManager::RefreshStatus() {
    ProfileTournament& entry = record();
    if (!isUnlocked()) {
        m_status = Status::LOCKED;
        entry.Reset();
        Profile::instance().Save();
        return;
    }
    if (!NetworkTime()) {
        m_status = Status::OFFLINE;
        return;
    }

    const DateTime now = m_lastTime = *NetworkTime();
    // The minimum date means that no tournament has been planned yet. Otherwise a finished one is
    // settled, unless rewardStartTime shows that this was already done.
    if (entry.endTime == DateTime::Min())
        CalculateDates(now);
    else if (entry.endTime <= now && entry.rewardStartTime != entry.startTime)
        Settle();

    // The league moves by the final rank of the tournament just settled, and has to move before
    // the bots are generated for it.
    if (entry.nextTime <= now) {
        entry.starsCollected = 0;
        CalculateLeague();
        CalculateDates(now);
    }

    m_status = now > entry.endTime ? Status::OVER : now >= entry.startTime ? Status::ACTIVE : Status::PENDING;
    if (m_status == Status::PENDING)
        entry.starsCollected = 0;
    CalculateBots();
    Profile::instance().Save();
}

void TournamentManager::Settle() {
    // The entry holds one reward only, so one that still waits is paid rather than lost.
    if (canClaim())
        Claim();

    ProfileTournament& entry = record();
    // Marks this tournament as settled, so that later refreshes don't reward it again.
    entry.rewardStartTime = entry.startTime;
    // After a restart the bots are still empty here, and without them the player would always rank
    // first.
    CalculateBots();
    entry.finalRank = GetUserRankAt(entry.endTime);
    entry.coinReward = GetReward(entry.finalRank);
    entry.claimed = false;
    // Kept apart for the claim popup, since starsCollected goes back to 0 for the next tournament.
    entry.finalStars = entry.starsCollected;

    const int league = std::clamp(entry.league, 0, TOP_LEAGUE) + 1;
    services::AnalyticsManager::instance().ReportEvent("tournamentComplete",
                                                       {{"league", league},
                                                        {"starsCollected", entry.starsCollected},
                                                        {"finalRank", entry.finalRank + 1},
                                                        {"tournamentID", entry.startTime.Format("yyyyMMddHHmm")}});
    events().OnCompleted.Raise(league, entry.starsCollected, entry.finalRank + 1);
}

// Example with start hour 18, duration 24 and interval 12: a tournament pending on Monday runs
// from Monday 18:00 to Tuesday 18:00. Twelve hours later is Wednesday 06:00, so the next one is
// pending from Wednesday 12:00.
void TournamentManager::CalculateDates(DateTime now) {
    ProfileTournament& entry = record();
    if (entry.nextTime == DateTime::Min())
        entry.nextTime = now.date();

    bool intervalTooShort = false;
    // Repeats until the next tournament lies ahead, which skips those missed while the game was
    // away. It also stops if the dates no longer advance.
    do {
        entry.pendingTime = entry.nextTime;
        entry.startTime = StartOnDayOf(entry.pendingTime);
        entry.endTime = entry.startTime.AddHours(DurationHours());
        entry.nextTime = ResetOnDayOf(entry.endTime.AddHours(Setting("tournament.interval")));

        // The next date must come after both the pending date and the end. If not, the first reset
        // hour after them is taken: an end on Tuesday 18:00 gives Wednesday 12:00.
        if (const DateTime last = std::max(entry.pendingTime, entry.endTime); entry.nextTime <= last) {
            intervalTooShort = true;
            entry.nextTime = ResetOnDayOf(ResetOnDayOf(last) > last ? last : last.AddDays(1));
        }
    } while (entry.nextTime < now && entry.nextTime > entry.pendingTime);

    if (intervalTooShort)
        Log::Warning("[TournamentManager] \"tournament.interval\" is too short; using the smallest that works");
}

void TournamentManager::CalculateLeague() {
    ProfileTournament& entry = record();
    // A negative rank means there is no final place to judge by, so the league stays.
    if (entry.finalRank < 0)
        return;
    // Ranks 0 to 14 go up, 15 to 25 stay, and 26 or more go down.
    const int move = entry.finalRank < LEAGUE_PROMOTION_RANK_THRESHOLD   ? 1
                     : entry.finalRank >= LEAGUE_DEMOTION_RANK_THRESHOLD ? -1
                                                                         : 0;
    entry.league = static_cast<int>(std::clamp<std::int64_t>(entry.league + std::int64_t{move}, 0, TOP_LEAGUE));
}

// The seed depends on the start time and the user, so the field can be rebuilt after a restart
// instead of being saved.
void TournamentManager::CalculateBots() {
    m_bots = GenerateBots({.seed = FieldSeed(record().startTime, services::AnalyticsManager::userID()),
                           .botCount = Setting("tournament.botCount"),
                           .durationHours = DurationHours(),
                           .league = record().league},
                          m_botNames);
}

int TournamentManager::GetUserRankAt(DateTime time) const {
    // The player wins every tie, so the place is the number of bots that are ahead: no need to sort.
    const ProfileTournament& entry = record();
    // With 10 stars against bots at 12, 10 and 8, only one is ahead, which gives rank 1. Checking
    // the final score first spares GetScore for bots that never get ahead.
    return static_cast<int>(std::ranges::count_if(m_bots, [&](const TournamentBot& bot) {
        return bot.finalScore > entry.starsCollected &&
               bot.GetScore(entry.startTime, entry.endTime, time) > entry.starsCollected;
    }));
}

// A finished tournament lasts until the next one becomes pending.
DateTime TournamentManager::phaseEnd() const {
    if (m_status == Status::PENDING)
        return record().startTime;
    return m_status == Status::ACTIVE ? record().endTime : record().nextTime;
}

// Finds the first band whose last rank is not below the given one: rank 3 falls into the band
// ending at 9, rank 10 into the one ending at 19.
int TournamentManager::GetReward(int rank) {
    return rank < 0 ? 0 : Setting(std::ranges::lower_bound(REWARDS, rank, {}, &RewardBand::lastRank)->key);
}

} // namespace tournament
