/*
 * Notes on the completion event that coins are owed, and drops the note when a screen takes them
 * or when the application quits and the rest is granted.
 */
#include "meta/CompletionRewards.h"

#include "foundation/config/Config.h"
#include "puzzle/worlds/LevelManager.h"
#include "services/rewards/Coins.h"

namespace meta {

using namespace foundation;

int CompletionRewards::weekCoins() {
    return Config::instance().GetAmount("weeklyPuzzle.coinReward", 0);
}

void CompletionRewards::Init() {
    Listen(puzzle::LevelManager::events().OnWorldCompleted, [this](GameMode mode, const std::string&) {
        // |= keeps an earlier debt when the next completion is of another mode.
        m_worldOwed |= mode == GameMode::BASIC || mode == GameMode::PREMIUM;
        m_weekOwed |= mode == GameMode::WEEKLY;
    });
    SetInitialized();
}

int CompletionRewards::TakeWorldGift() {
    // Cleared here, so the same gift is not granted again on quitting.
    m_worldOwed = false;
    return Config::instance().GetAmount("worldCompleteReward.coinReward", 0);
}

void CompletionRewards::PayWeek() {
    m_weekOwed = false;
    services::GrantCoins(weekCoins(), "weeklyCompleteReward");
}

void CompletionRewards::OnApplicationQuit() {
    if (m_worldOwed)
        services::GrantCoins(TakeWorldGift(), "worldCompleteReward");
    if (m_weekOwed)
        PayWeek();
}

} // namespace meta
