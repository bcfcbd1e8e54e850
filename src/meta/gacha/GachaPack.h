#pragma once

#include "engine/core/Json.h"
#include "engine/core/Random.h"

#include <optional>
#include <string>
#include <vector>

namespace meta {

/// One prize that a gift box may hold.
struct GachaItem {
    std::string id;
    int coins = 0;
    /// Its weight in the draw.
    float chance = 0;
    /// Its place in its pack, from 0 for the fewest coins.
    int rank = 0;
};

/// The prizes of one draw, and the look of the boxes that hide them.
struct GachaPack {
    /// A box's template.
    std::string visual;
    /// By rank.
    std::vector<GachaItem> items;

    static GachaPack Deserialize(const engine::Json& json);

    /// Both give nothing for a pack without prizes.
    std::optional<GachaItem> GetRandomItem(engine::Random& random) const;
    std::optional<GachaItem> GetBestItem() const;
};

} // namespace meta
