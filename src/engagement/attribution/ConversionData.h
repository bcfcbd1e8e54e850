#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace engagement {

/// What the attribution service knows of where the install came from. Every value is read as text.
class ConversionData {
public:
    /// Nothing unless the text is a JSON object.
    static std::optional<ConversionData> Parse(std::string_view text);

    /// The advertising network's name, "organic" or "unknown".
    std::string channel() const;
    std::string campaign() const { return Find("campaign").value_or(""); }

    /// The parameters of the analytics event about the install. Nothing when its cost is no number.
    std::optional<engine::Json> ToAttributionRecord() const;

private:
    ConversionData() = default;

    std::optional<std::string> Find(std::string_view key) const;
    /// Whether the key's value is that lower-case word, in any case.
    bool Says(std::string_view key, std::string_view word) const;

    engine::Json m_values;
};

} // namespace engagement
