#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Shared.h"

#include <concepts>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace foundation {

template <typename T>
concept Amount = std::same_as<T, int> || std::same_as<T, float>;

template <typename T>
concept ConfigType =
    std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, bool> || std::same_as<T, std::string> ||
    std::same_as<T, engine::Vec2> || std::same_as<T, engine::Vec3> || std::same_as<T, engine::Color>;

/// The game's tunable values, by dotted keys such as "ads.interstitials.minimumInterval". Each type has a cache of its
/// own, which also holds the overrides: one that is set as an integer is not seen by a reader of floats.
class Config {
public:
    static constexpr std::string_view DEFAULT_PATH = "JSON/Config.json";
    /// Above any price, reward or interval that the game is tuned with, and far below what overflows a balance.
    static constexpr double AMOUNT_CEILING = 1'000'000;
    static constexpr double MULTIPLIER_CEILING = 100;
    /// Below it, a price multiplier would all but give away what it prices.
    static constexpr double PRICE_MULTIPLIER_FLOOR = 0.1;

    static Config& instance() { return engine::Shared<Config>(); }

    /// Forgets all values and overrides, then reads a packed file. False if it is missing or malformed.
    bool Load(std::string_view path = DEFAULT_PATH);
    bool loaded() const { return m_loaded; }
    void Reset();
    /// Values that every later `Load` treats as if they stood at the end of the file.
    void SetFileAdditions(engine::Json values) { m_fileAdditions = std::move(values); }
    /// Adds the leaves of a tree. Nulls, and keys that start with "#" or "//", are skipped. False for null.
    bool ParseConfig(const engine::Json& root);
    bool ParseConfigText(std::string_view text);

    /// `fallback` if the key is absent or cannot be converted. Cheap enough for every frame.
    template <ConfigType T>
    T GetValue(std::string_view key, T fallback = {}) {
        const T* value = Find<T>(key);
        return value ? *value : fallback;
    }
    std::string GetValue(std::string_view key, const char* fallback) { return GetValue<std::string>(key, fallback); }
    /// A price, reward, multiplier, interval, threshold or count, whether from the file or from an override. One that
    /// is not finite, or lies outside `floor` to `ceiling`, is refused with a warning, and the game's own file decides
    /// in its place; `fallback` only if that value is missing or refused as well. A value from outside must never pay
    /// the player for buying, make a price vanish, or wait for ever.
    template <Amount T>
    T GetAmount(std::string_view key, T fallback, double ceiling = AMOUNT_CEILING, double floor = 0);
    /// Null unless the key holds an array that can be converted. Valid until the key is next set or loaded.
    template <ConfigType T>
    const std::vector<T>* GetArray(std::string_view key);

    /// Overrides a key for readers of the value's own type: integer, float, boolean, text, or an array of one of them.
    /// False for anything else and for an empty key; throws std::overflow_error for an integer beyond 32 bits.
    bool Set(std::string_view key, const engine::Json& value);
    template <ConfigType T>
    bool SetValue(std::string_view key, T value) {
        return Store(cache<T>().values, key, std::move(value));
    }
    /// Nothing hides the file's array.
    template <ConfigType T>
    bool SetArray(std::string_view key, std::optional<std::vector<T>> array) {
        return Store(cache<T>().arrays, key, std::move(array));
    }

    engine::Event<> OnLoaded;

private:
    template <typename T>
    using ByKey = std::map<std::string, T, std::less<>>;
    template <typename T>
    struct Cache {
        ByKey<T> values;
        ByKey<std::optional<std::vector<T>>> arrays;
    };

    template <typename T>
    Cache<T>& cache() {
        return std::get<Cache<T>>(m_caches);
    }
    template <typename T>
    static bool Store(ByKey<T>& map, std::string_view key, T value) {
        if (!key.empty())
            map.insert_or_assign(std::string(key), std::move(value));
        return !key.empty();
    }
    template <typename T>
    const T* Find(std::string_view key);
    template <typename T>
    bool SetConverted(std::string_view key, const engine::Json& value);
    void Flatten(const engine::Json& section, const std::string& prefix);

    engine::Json m_fileAdditions;
    /// The values of the packed file alone, before the additions.
    ByKey<engine::Json> m_shippedValues;
    /// Each refused value is warned of once.
    std::set<std::string, std::less<>> m_refused;
    ByKey<engine::Json> m_rawValues;
    std::tuple<Cache<int>, Cache<float>, Cache<bool>, Cache<std::string>, Cache<engine::Vec2>, Cache<engine::Vec3>,
               Cache<engine::Color>>
        m_caches;
    bool m_loaded = false;
};

} // namespace foundation
