/*
 * Notes a debt when a basic or premium world is completed, and clears it in Take, which either the
 * caller or the quit handler uses.
 */
#include "meta/map/WorldCompleteReward.h"

#include "foundation/config/Config.h"
#include "puzzle/worlds/LevelManager.h"
#include "services/rewards/Coins.h"

namespace meta {

using namespace foundation;

void WorldCompleteReward::OnCreated() {
    ReplaceInstance();
    Listen(puzzle::LevelManager::events().OnWorldCompleted, [this](GameMode mode, const std::string&) {
        if (mode == GameMode::BASIC || mode == GameMode::PREMIUM)
            m_owed = true;
    });
}

int WorldCompleteReward::Take() {
    // Cleared first, so quitting afterwards does not pay the same gift again.
    m_owed = false;
    return Config::instance().GetValue("worldCompleteReward.coinReward", 0);
}

void WorldCompleteReward::OnApplicationQuit() {
    if (m_owed)
        services::GrantCoins(Take(), "worldCompleteReward");
}

} // namespace meta
