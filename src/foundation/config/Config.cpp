/*
 * Flattens JSON trees into raw values under dotted keys, and converts a value when it is first
 * read as some type. The result stays in that type's cache, which is searched before the raw
 * values; overrides are written straight into the caches and therefore win. Loading keeps a second
 * copy of the packed file's values, to which the range-checked reader turns when the current value
 * is out of bounds.
 */
#include "foundation/config/Config.h"

#include "engine/core/Log.h"
#include "foundation/config/JSONUtils.h"

#include <cmath>
#include <stdexcept>

namespace foundation {

using namespace engine;
using namespace JSONUtils;

namespace {

// Text that is no number makes the vector and color branches throw, while a wrong count of numbers
// gives their default: "1,x" as a Vec2 throws, "1,2,3" gives a zero vector.
template <typename T>
T Convert(const Json& raw) {
    if constexpr (std::same_as<T, int>)
        return AsInt(raw);
    else if constexpr (std::same_as<T, float>)
        return AsFloat(raw);
    else if constexpr (std::same_as<T, bool>)
        return AsBool(raw);
    else if constexpr (std::same_as<T, std::string>)
        return raw.is_boolean() ? (AsBool(raw) ? "True" : "False") : AsText(raw);
    else if constexpr (std::same_as<T, Vec2>)
        return DecodeVector2(raw);
    else if constexpr (std::same_as<T, Vec3>)
        return DecodeVector3(raw);
    else
        return DecodeColor(raw, CLEAR);
}

// One element that throws rejects the whole array.
template <typename T>
std::vector<T> ConvertEach(const Json& array) {
    std::vector<T> converted;
    for (const Json& element : array)
        converted.push_back(Convert<T>(element));
    return converted;
}

} // namespace

// The reset comes first, so a failed load leaves the configuration empty rather than with its
// former values.
bool Config::Load(std::string_view path) {
    Reset();
    try {
        if (!ParseConfig(LoadResource(path)))
            return false;
    } catch (const std::exception&) {
        return false;
    }
    // Copied before the additions go in, so that GetAmount can fall back on what the file itself
    // says.
    m_shippedValues = m_rawValues;
    ParseConfig(m_fileAdditions);
    m_loaded = true;
    OnLoaded.Raise();
    return true;
}

// The file additions are kept, since the next load has to apply them again.
void Config::Reset() {
    m_rawValues.clear();
    m_shippedValues.clear();
    m_refused.clear();
    m_caches = {};
    m_loaded = false;
}

bool Config::ParseConfig(const Json& root) {
    Flatten(root, "");
    return !root.is_null();
}

bool Config::ParseConfigText(std::string_view text) {
    try {
        return ParseConfig(ParseJson(text));
    } catch (const std::exception&) {
        return false;
    }
}

// An "ads" object holding "minimumInterval": 30 becomes "ads.minimumInterval" = 30. Arrays are
// stored whole, a later value replaces an earlier one under the same key, and a skipped key takes
// its entire subtree with it.
void Config::Flatten(const Json& section, const std::string& prefix) {
    for (const auto& [key, value] : Members(section)) {
        if (key.empty() || key.starts_with('#') || key.starts_with("//") || value.is_null())
            continue;
        if (value.is_object())
            Flatten(value, prefix + key + '.');
        else
            m_rawValues[prefix + key] = value;
    }
}

// The pointer leads into the cache's map, whose nodes do not move when other keys are added. A
// failed conversion is not cached, so it is tried again at the next read.
template <typename T>
const T* Config::Find(std::string_view key) {
    auto& values = cache<T>().values;
    if (const auto cached = values.find(key); cached != values.end())
        return &cached->second;
    const auto raw = m_rawValues.find(key);
    if (raw == m_rawValues.end())
        return nullptr;
    try {
        return &values.emplace(key, Convert<T>(raw->second)).first->second;
    } catch (const std::invalid_argument&) {
        return nullptr;
    }
}

// With a ceiling of 100, an override of 500 and a file value of 30, the result is 30. Were the
// file's value 400, the result would be `fallback`, which is not itself checked against the
// bounds.
template <Amount T>
T Config::GetAmount(std::string_view key, T fallback, double ceiling, double floor) {
    const auto acceptable = [&](double amount) {
        return std::isfinite(amount) && amount >= floor && amount <= ceiling;
    };
    const T* value = Find<T>(key);
    if (!value)
        return fallback;
    if (acceptable(*value))
        return *value;
    T instead = fallback;
    if (const auto shipped = m_shippedValues.find(key); shipped != m_shippedValues.end()) {
        try {
            if (const T converted = Convert<T>(shipped->second); acceptable(converted))
                instead = converted;
        } catch (const std::invalid_argument&) {
            // The reader's own value serves.
        }
    }
    const double amount = *value;
    // The amount is part of the remembered text, so a different bad value under the same key is
    // warned of again.
    if (std::string refused = fmt::format("{}={}", key, amount); !m_refused.contains(refused)) {
        Log::Warning("The configuration's '{}' of {} is not between {} and {}; {} is used instead", key, amount, floor,
                     ceiling, instead);
        m_refused.insert(std::move(refused));
    }
    return instead;
}

template <ConfigType T>
const std::vector<T>* Config::GetArray(std::string_view key) {
    // An empty optional in the cache is an override too: it returns null without looking at the
    // file's array.
    auto& arrays = cache<T>().arrays;
    if (const auto cached = arrays.find(key); cached != arrays.end())
        return cached->second ? &*cached->second : nullptr;
    const auto raw = m_rawValues.find(key);
    if (raw == m_rawValues.end() || !raw->second.is_array())
        return nullptr;
    try {
        return &*arrays.emplace(key, ConvertEach<T>(raw->second)).first->second;
    } catch (const std::invalid_argument&) {
        return nullptr;
    }
}

template <typename T>
bool Config::SetConverted(std::string_view key, const Json& value) {
    return value.is_array() ? SetArray<T>(key, ConvertEach<T>(value)) : SetValue(key, Convert<T>(value));
}

bool Config::Set(std::string_view key, const Json& value) {
    // Iterating over a single value visits that value, so one test serves arrays and single values alike.
    const auto all = [&](auto test) { return std::all_of(value.begin(), value.end(), std::mem_fn(test)); };
    if (key.empty() || value.is_object() || value.empty())
        return false;
    // Integers are tested before numbers in general, because they pass both tests: [1, 2] is
    // stored as integers, [1, 2.5] as floats.
    if (all(&Json::is_number_integer)) {
        for (const Json& number : value) {
            // AsInt saturates, so 3000000000 becomes 2147483647 and differs from its double. The
            // loop finishes before anything is stored, so a throw leaves the old value in place.
            if (AsInt(number) != AsDouble(number))
                throw std::overflow_error(fmt::format("{} is too large for '{}'", number.dump(), key));
        }
        return SetConverted<int>(key, value);
    }
    if (all(&Json::is_number))
        return SetConverted<float>(key, value);
    if (all(&Json::is_boolean))
        return SetConverted<bool>(key, value);
    return all(&Json::is_string) && SetConverted<std::string>(key, value);
}

// The template bodies are in this source file, so other sources can link only to the types listed
// here. A new type needs its lines here as well as a place in ConfigType and in the tuple of
// caches.
template int Config::GetAmount(std::string_view, int, double, double);
template float Config::GetAmount(std::string_view, float, double, double);
template const int* Config::Find(std::string_view);
template const float* Config::Find(std::string_view);
template const bool* Config::Find(std::string_view);
template const std::string* Config::Find(std::string_view);
template const Vec2* Config::Find(std::string_view);
template const Vec3* Config::Find(std::string_view);
template const Color* Config::Find(std::string_view);
template const std::vector<int>* Config::GetArray(std::string_view);
template const std::vector<float>* Config::GetArray(std::string_view);
template const std::vector<bool>* Config::GetArray(std::string_view);
template const std::vector<std::string>* Config::GetArray(std::string_view);
template const std::vector<Vec2>* Config::GetArray(std::string_view);
template const std::vector<Vec3>* Config::GetArray(std::string_view);
template const std::vector<Color>* Config::GetArray(std::string_view);

} // namespace foundation
