#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {
class Locale;
}

namespace foundation {

/// A value for a placeholder. It only views a text, so it must not outlive the call.
struct FormatArgument {
    template <typename T>
    FormatArgument(const T& argument) {
        if constexpr (std::is_integral_v<T>)
            value = static_cast<std::int64_t>(argument);
        else if constexpr (std::is_floating_point_v<T>)
            value = static_cast<double>(argument);
        else
            value = std::string_view(argument);
    }

    std::variant<std::int64_t, double, std::string_view> value;
};

/// Fills placeholders such as {0} and {1:N0}; doubled braces stand for single ones. A number's format is a letter and
/// a digit count: D (leading zeros), X or x (hexadecimal), N (group separators and decimals) or F (decimals).
/// A placeholder that cannot be filled stays as it is, so that a slip in a translation breaks nothing.
std::string CompositeFormat(std::string_view pattern, std::span<const FormatArgument> arguments,
                            const engine::Locale& locale);

} // namespace foundation
