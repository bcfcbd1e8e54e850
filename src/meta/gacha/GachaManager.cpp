/*
 * Loads the packs by id, hands them out as pointers into its own map, and grants a prize's coins
 * before it tells the listeners.
 */
#include "meta/gacha/GachaManager.h"

#include "foundation/config/JSONUtils.h"
#include "services/rewards/Coins.h"

namespace meta {

using namespace engine;
using namespace foundation;

void GachaManager::Init() {
    try {
        ReadPacks(JSONUtils::LoadResource(PATH));
        // Not reached when reading throws, so the manager is then not marked as initialized.
        SetInitialized();
    } catch (const std::exception& error) {
        Log::Warning("[GachaManager] Failed to load '{}': {}", PATH, error.what());
    }
}

void GachaManager::ReadPacks(const Json& catalog) {
    // An id that is already known keeps its first pack.
    for (const auto& [id, pack] : JSONUtils::Members(JSONUtils::Member(catalog, "packs")))
        m_packs.try_emplace(id, GachaPack::Deserialize(pack));
}

const GachaPack* GachaManager::GetPack(std::string_view id) const {
    const auto pack = m_packs.find(id);
    return id.empty() || pack == m_packs.end() ? nullptr : &pack->second;
}

void GachaManager::Award(const GachaItem& item, std::string_view packID) {
    services::GrantCoins(item.coins, packID, services::ReportedBalance::BEFORE);
    events().OnItemAwarded.Raise(item);
}

} // namespace meta
