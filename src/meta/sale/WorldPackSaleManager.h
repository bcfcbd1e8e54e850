#pragma once

#include "engine/time/DateTime.h"
#include "foundation/managers/ManagerBase.h"
#include "puzzle/records/WorldProperties.h"

#include <array>
#include <optional>

namespace meta {

/// Runs the recurring offer of three locked worlds at a discount: when it is on, what it holds and what it costs.
/// Times are local.
class WorldPackSaleManager : public foundation::Manager<WorldPackSaleManager> {
public:
    static constexpr int WORLDS_PER_PACK = 3;
    static constexpr int MAX_WORLD_SELECTION_ATTEMPTS = 20;

    /// Basic worlds, the latest of the catalogue first.
    using Pack = std::array<const puzzle::WorldProperties*, WORLDS_PER_PACK>;

    /// Restores the stored sale, so the world catalogues must be loaded.
    void Init() override;
    /// Starts or ends a sale if it is time to.
    void Refresh();
    /// The worlds that were unlocked; nothing, at no cost, when no sale is on or the player cannot afford it.
    std::optional<Pack> Purchase();

    /// Whether a sale is on. It then has `worlds`.
    bool active() const { return m_active; }
    /// Those of the latest sale, until it is bought.
    const std::optional<Pack>& worlds() const { return m_worlds; }
    int fullPrice() const { return m_fullPrice; }
    int discountedPrice() const { return m_discountedPrice; }
    /// The percentage of the full price that is charged.
    int discount() const { return m_discount; }
    engine::TimeSpan timeRemaining() const;

private:
    void OnEnabled() override;
    void Update(const engine::FrameTime& time) override;

    void RestoreSale();
    bool StartSale();
    void Offer(const Pack& worlds, int fullPrice);
    bool canUnlockAll() const;

    bool m_active = false;
    std::optional<Pack> m_worlds;
    int m_fullPrice = 0;
    int m_discountedPrice = 0;
    int m_discount = 0;
    engine::DateTime m_nextRefresh = engine::DateTime::Max();
};

} // namespace meta
