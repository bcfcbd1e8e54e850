/*
 * Schedules a recurring sale of three worlds, prices it and delivers it. The schedule and world
 * ids live in the profile record, while the resolved worlds and prices are held in members set by
 * Offer. Init restores the stored pack and then calls Refresh, which ends, continues or starts a
 * sale and sets m_nextRefresh, the time at which Update calls it again. Purchase spends the coins,
 * marks the record and unlocks the worlds.
 */
#include "meta/sale/WorldPackSaleManager.h"

#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/profile/Profile.h"
#include "foundation/utils/Picks.h"
#include "meta/map/WorldOffer.h"
#include "puzzle/worlds/LevelManager.h"
#include "services/rewards/Coins.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace meta {

using namespace engine;
using namespace foundation;
using namespace puzzle;

namespace {

using Pack = WorldPackSaleManager::Pack;

/// With none at all, every frame would start and save a new sale.
constexpr auto SHORTEST_INTERVAL = TimeSpan::FromMinutes(1);

ProfileWorldPackSale& Record() {
    return Profile::instance().worldPackSale();
}

DateTime Now() {
    return runtime().clock().now();
}

int ConfiguredDiscount() {
    return Config::instance().GetAmount("worldPackSale.discount", 0, 100);
}

TimeSpan ConfiguredHours(std::string_view key) {
    return TimeSpan::FromHours(Config::instance().GetAmount(key, 0.0f));
}

bool IsOffered() {
    Config& config = Config::instance();
    return config.GetValue("worldPackSale.enabled", false) && ConfiguredDiscount() > 0 &&
           Profile::instance().player().stars() >= config.GetAmount("worldPackSale.unlockStarThreshold", 0);
}

int SumOfPrices(const Pack& worlds) {
    double sum = 0;
    for (const WorldProperties* world : worlds)
        sum += world->price;
    return RoundToInt(sum);
}

/// The full price at which the discounted one comes to a configured amount.
int UndiscountedBound(std::string_view key) {
    // A minimum of 600 at a discount of 60 gives 600 * 100 / 60 = 1000. The discount is not zero
    // here, because StartSale runs only after IsOffered has passed.
    return RoundToInt(static_cast<float>(Config::instance().GetAmount(key, 0)) * 100 /
                      static_cast<float>(ConfiguredDiscount()));
}

/// Aims for a price within the configured bounds, and settles for the last draw.
std::optional<Pack> DrawPack() {
    std::vector<const WorldProperties*> candidates;
    for (const WorldProperties& world : LevelManager::instance().GetWorlds(GameMode::BASIC)) {
        if (CanUnlock(world))
            candidates.push_back(&world);
    }
    Pack pack{};
    // With fewer worlds than a pack holds there is nothing to draw, and copy_n below would read
    // past the end.
    if (candidates.size() < pack.size())
        return std::nullopt;

    const int lower = UndiscountedBound("worldPackSale.minimumPrice");
    const int upper = UndiscountedBound("worldPackSale.maximumPrice");
    for (int attempt = 0; attempt < WorldPackSaleManager::MAX_WORLD_SELECTION_ATTEMPTS; ++attempt) {
        Utils::Shuffle(candidates, runtime().random());
        std::copy_n(candidates.begin(), pack.size(), pack.begin());
        if (const int sum = SumOfPrices(pack); lower <= sum && sum <= upper)
            break;
    }
    std::ranges::sort(pack, std::greater(), &WorldProperties::index);
    return pack;
}

} // namespace

void WorldPackSaleManager::Init() {
    // Must come before Refresh, which keeps a stored sale on only if m_worlds is filled.
    RestoreSale();
    Refresh();
    SetInitialized();
}

void WorldPackSaleManager::OnEnabled() {
    ListenWhileEnabled(LevelManager::events().OnWorldUnlocked, [this](GameMode, const std::string&) {
        // The unlocked world may be one of the pack, and canUnlockAll then ends the sale.
        if (m_active)
            Refresh();
    });
}

void WorldPackSaleManager::Update(const FrameTime&) {
    if (initialized() && Now() >= m_nextRefresh)
        Refresh();
}

void WorldPackSaleManager::RestoreSale() {
    const auto& ids = Record().worlds;
    if (!ids || ids->size() != WORLDS_PER_PACK)
        return;
    Pack worlds{};
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        worlds[i] = LevelManager::instance().GetWorld(GameMode::BASIC, (*ids)[i]);
        if (!worlds[i]) {
            // Logged before the reset, which destroys the id being printed.
            Log::Warning("[WorldPackSaleManager] Dropped a sale of the unknown world '{}'", (*ids)[i]);
            Record().worlds.reset();
            return;
        }
    }
    Offer(worlds, WorldPrice(SumOfPrices(worlds)));
}

void WorldPackSaleManager::Refresh() {
    if (!IsOffered()) {
        // m_nextRefresh stays as it is, so once it has passed, Update asks again on each frame.
        m_active = false;
        return;
    }
    const ProfileWorldPackSale& sale = Record();
    const DateTime now = Now();
    if (now >= sale.nextTime) {
        m_active = StartSale();
        // Worlds never lock again, so it is no use looking for three of them on every frame.
        m_nextRefresh = m_active ? sale.endTime : DateTime::Max();
    } else {
        m_active = now >= sale.startTime && now < sale.endTime && !sale.purchased && canUnlockAll();
        // On sale, the next change to wait for is the end; off sale, it is the start of the
        // following one.
        m_nextRefresh = m_active ? sale.endTime : sale.nextTime;
    }
}

bool WorldPackSaleManager::StartSale() {
    const std::optional<Pack> worlds = DrawPack();
    if (!worlds)
        return false;
    Offer(*worlds, SumOfPrices(*worlds));

    ProfileWorldPackSale& sale = Record();
    sale.worlds.emplace();
    for (const WorldProperties* world : *worlds)
        sale.worlds->push_back(world->id);
    sale.startTime = Now();
    sale.endTime = sale.startTime + ConfiguredHours("worldPackSale.duration");
    // The interval runs from start to start: with a duration of 24 hours and an interval of 72,
    // the sale is off for the last 48.
    sale.nextTime = sale.startTime + std::max(ConfiguredHours("worldPackSale.interval"), SHORTEST_INTERVAL);
    sale.purchased = false;
    Profile::instance().Save();
    return true;
}

void WorldPackSaleManager::Offer(const Pack& worlds, int fullPrice) {
    m_worlds = worlds;
    m_fullPrice = fullPrice;
    m_discount = ConfiguredDiscount();
    // Widened to 64 bits before multiplying, as 50 * 50,000,000 would overflow a 32-bit int. A
    // discount of 30 on 1250 gives 37500 / 100 = 375.
    m_discountedPrice = RoundToInt(static_cast<float>(std::int64_t{m_discount} * fullPrice) / 100);
}

bool WorldPackSaleManager::canUnlockAll() const {
    return m_worlds && m_discount > 0 &&
           std::ranges::all_of(*m_worlds, [](const WorldProperties* world) { return CanUnlock(*world); });
}

std::optional<Pack> WorldPackSaleManager::Purchase() {
    if (!m_active || !canUnlockAll())
        return std::nullopt;
    const auto deliver = [this] {
        // Ended first, so that the unlocks neither end the sale nor are saved without its purchase.
        m_active = false;
        m_nextRefresh = Record().nextTime;
        Record().purchased = true;
        for (const WorldProperties* world : *m_worlds)
            LevelManager::instance().UnlockWorld(GameMode::BASIC, world->id);
    };
    // The record holds ids whenever a sale is active, since RestoreSale and StartSale fill
    // m_worlds only together with them.
    const std::string name = fmt::to_string(fmt::join(Record().worlds.value(), ","));
    if (!services::SpendCoins(m_discountedPrice, services::Goods::Item("worldPack", name), deliver))
        return std::nullopt;
    // Emptying m_worlds keeps canUnlockAll false until the next Offer. A failed payment has
    // returned above and left the pack in place.
    return std::exchange(m_worlds, std::nullopt);
}

TimeSpan WorldPackSaleManager::timeRemaining() const {
    // The end can pass before Update has cleared m_active, so the difference is held at zero or
    // above.
    return m_active ? std::max(Record().endTime - Now(), TimeSpan()) : TimeSpan();
}

} // namespace meta
