/*
 * Holds the player's profile against expected holdings that are built up from events. Attach
 * subscribes to one run. When the analytics manager reports that it is initialised, the first run
 * takes the profile as its starting point, and later runs keep the expectation from before the
 * restart. Reported transactions and victories then move the expected coins and stars, and a
 * snapshot is taken after a save. Check compares the present profile with both and throws on a
 * difference; once it passes, the present holdings become the new expectation.
 */
#include "Ledger.h"

#include "foundation/profile/Profile.h"
#include "puzzle/level/Level.h"
#include "services/analytics/AnalyticsManager.h"

#include <set>

using namespace engine;
using namespace foundation;
using namespace services;

namespace journeys {
namespace {

using World = ProfileProgress::World;

/// Adds the coins of every transaction to a balance.
class CoinLogger : public AnalyticsLoggerBase {
public:
    int* balance = nullptr;
    /// The ids of the reports counted, in this run and before: one sent again is the same report.
    std::set<std::string, std::less<>>* counted = nullptr;

    // Goods that are not purely coins count as zero, so spending 50 coins on something else lowers
    // the balance by 50.
    void ReportTransaction(const AnalyticsEvent&, const Goods& spent, const Goods& received) override {
        *balance += CoinsIn(received) - CoinsIn(spent);
    }
    /// A purchase for money is reported as a plain event.
    void ReportEvent(const AnalyticsEvent& event) override {
        const Json::json_pointer amount("/productsReceived/virtualCurrencies/0/virtualCurrency/virtualCurrencyAmount");
        // The id is compared first, so that other events do not enter their uuid in the set. A
        // transaction without a uuid cannot be recognised again and is counted each time. A
        // missing amount adds 0.
        if (event.id == "transaction" && (event.uuid.empty() || counted->emplace(event.uuid).second))
            *balance += event.parameters.value(amount, 0);
    }

private:
    static int CoinsIn(const Goods& goods) { return goods == Goods::Coins(goods.amount) ? goods.amount : 0; }
};

template <typename... Args>
void Require(bool holds, fmt::format_string<Args...> problem, Args&&... args) {
    if (!holds)
        throw std::runtime_error(fmt::format(problem, std::forward<Args>(args)...));
}

std::vector<World> ProgressIn(GameMode mode) {
    std::vector<World> worlds;
    for (const auto& [id, world] : Profile::instance().progress()[mode].worlds())
        worlds.push_back(world);
    return worlds;
}

void RequireNoSetback(const std::vector<World>& before, const std::vector<World>& after, GameMode mode) {
    // Worlds are matched by position. A list that has become shorter fails on the size test before
    // its missing element is read, while a longer one is fine.
    for (std::size_t i = 0; i < before.size(); ++i) {
        Require(i < after.size() && after[i].status >= before[i].status && after[i].level >= before[i].level,
                "the progress in {} world {} went backwards", ModeName(mode), i);
    }
}

int LevelsWon(const std::vector<World>& worlds) {
    int levels = 0;
    for (const World& world : worlds)
        levels += world.level;
    return levels;
}

} // namespace

Ledger::Holdings Ledger::Holdings::Read() {
    Profile& profile = Profile::instance();
    // Aggregate initialisation: the order here must follow the order in which Holdings declares
    // its members.
    return {profile.player().coins(),          profile.player().stars(),    profile.player().adsRemoved,
            profile.subscription().fullAccess, ProgressIn(GameMode::BASIC), ProgressIn(GameMode::PREMIUM),
            ProgressIn(GameMode::WEEKLY)};
}

void Ledger::Attach() {
    m_open = false;
    m_subscriptions.clear();
    m_subscriptions.push_back(AnalyticsManager::events().OnInitialized.Subscribe([this] {
        m_open = true;
        // After a restart the expectation is already there, and the reloaded profile is measured
        // against it. Reading it afresh would hide whatever the restart lost.
        if (!m_expected)
            m_expected = Holdings::Read();
        auto& logger = AnalyticsManager::instance().object().AddComponent<CoinLogger>();
        // Points into the optional's own value. Check assigns to that value in place, so the
        // pointer stays good from one check to the next.
        logger.balance = &m_expected->coins;
        logger.counted = &m_reportsCounted;
        AnalyticsManager::instance().AddLogger(logger);
    }));
    // Relies on the manager's initialisation coming before the first victory, as m_expected is
    // empty until then.
    m_subscriptions.push_back(puzzle::Level::events().OnVictory.Subscribe(
        [this](const puzzle::Level&, bool wonBefore) { m_expected->stars += wonBefore ? 0 : 1; }));
    m_subscriptions.push_back(Profile::events().OnPostSave.Subscribe([this](bool) { m_saved = Holdings::Read(); }));
}

void Ledger::Check() {
    if (!m_open)
        return;
    const Holdings now = Holdings::Read();
    const Holdings& expected = *m_expected;
    Require(now.coins == expected.coins, "{} coins, but the transactions come to {}", now.coins, expected.coins);
    Require(now.stars == expected.stars, "{} stars, but the wins come to {}", now.stars, expected.stars);
    // For booleans, >= lets false become true but not true become false.
    Require(now.adsRemoved >= expected.adsRemoved && now.fullAccess >= expected.fullAccess, "a purchase was lost");
    RequireNoSetback(expected.basic, now.basic, GameMode::BASIC);
    RequireNoSetback(expected.premium, now.premium, GameMode::PREMIUM);
    RequireNoSetback(expected.weekly, now.weekly, GameMode::WEEKLY);

    // The worlds that open at every start need not be saved, so only the levels are compared.
    const auto earned = [](const Holdings& holdings) {
        return std::tuple(holdings.coins, holdings.stars, holdings.adsRemoved, holdings.fullAccess,
                          LevelsWon(holdings.basic), LevelsWon(holdings.premium), LevelsWon(holdings.weekly));
    };
    // value() throws as well if no save has happened yet, so a profile must have been saved before
    // the first check of an open ledger.
    Require(earned(now) == earned(m_saved.value()), "something that the player earned or spent is not saved");
    *m_expected = now;
}

} // namespace journeys
