#pragma once

#include "engine/core/Random.h"

#include <functional>
#include <iterator>
#include <optional>
#include <utility>

/// Shuffles and random picks. The order of the draws is fixed, so a seed gives the same result everywhere.
namespace foundation::Utils {

template <typename List>
void Shuffle(List& list, engine::Random& random) {
    using std::swap;
    for (int count = static_cast<int>(std::size(list)); count >= 2; --count)
        swap(list[count - 1], list[random.Range(0, count)]);
}

/// Nothing, and no draw, for an empty list.
template <typename List>
std::optional<std::iter_value_t<List>> GetRandomElement(const List& list, engine::Random& random) {
    if (std::empty(list))
        return std::nullopt;
    return *std::next(std::begin(list), random.Range(0, static_cast<int>(std::size(list))));
}

/// `getWeight` is a function of an element or a pointer to its member. When all weights are 0 the first one wins.
template <typename List, typename GetWeight>
std::optional<std::iter_value_t<List>> GetRandomElementByWeight(const List& list, GetWeight getWeight,
                                                                engine::Random& random) {
    if (std::empty(list))
        return std::nullopt;
    float sum = 0;
    for (const auto& element : list)
        sum += static_cast<float>(std::invoke(getWeight, element));
    const float drawn = random.Range(0.0f, sum);
    float total = 0;
    for (const auto& element : list) {
        total += static_cast<float>(std::invoke(getWeight, element));
        if (total >= drawn)
            return element;
    }
    return *std::begin(list);
}

/// `map` is a map or a list of pairs.
template <typename Map>
auto GetRandomKey(const Map& map, engine::Random& random) {
    const auto entry = GetRandomElement(map, random);
    return entry ? std::optional(entry->first) : std::nullopt;
}

/// `weights` is a map, or a list of pairs, from key to weight.
template <typename Map>
auto GetRandomKeyByWeight(const Map& weights, engine::Random& random) {
    const auto entry = GetRandomElementByWeight(weights, &Map::value_type::second, random);
    return entry ? std::optional(entry->first) : std::nullopt;
}

} // namespace foundation::Utils
