/*
 * Turns a pack's JSON into prizes sorted by coins, from which one is drawn by weight or the
 * richest is taken.
 */
#include "meta/gacha/GachaPack.h"

#include "foundation/config/JSONUtils.h"
#include "foundation/utils/Picks.h"

#include <algorithm>

namespace meta {

using namespace engine;
using namespace foundation;

GachaPack GachaPack::Deserialize(const Json& json) {
    using namespace JSONUtils;
    GachaPack pack{AsText(Member(json, "visual")), {}};
    for (const Json& item : Elements(Member(json, "items"))) {
        pack.items.push_back({.id = AsText(Member(item, "id")),
                              .coins = AsInt(Member(item, "coins")),
                              .chance = static_cast<float>(AsInt(Member(item, "chance")))});
    }
    // Ranks are handed out after sorting, so items[n].rank == n, which GachaPopup::Deal needs to
    // remove a prize by its rank. Prizes of equal coins keep their order from the JSON.
    std::ranges::stable_sort(pack.items, {}, &GachaItem::coins);
    for (int rank = 0; GachaItem & item : pack.items)
        item.rank = rank++;
    return pack;
}

std::optional<GachaItem> GachaPack::GetRandomItem(Random& random) const {
    // With chances 70, 20 and 10, a draw of 75 passes 70 and stops at 90: the second prize.
    return Utils::GetRandomElementByWeight(items, &GachaItem::chance, random);
}

std::optional<GachaItem> GachaPack::GetBestItem() const {
    const auto best = std::ranges::max_element(items, {}, &GachaItem::coins);
    return best == items.end() ? std::nullopt : std::optional(*best);
}

} // namespace meta
