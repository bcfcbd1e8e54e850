/*
 * Builds a text by walking a pattern from front to back, copying plain characters and replacing
 * placeholders with formatted arguments. CompositeFormat finds the braces, Fill splits what stands
 * between them into index, letter and digit count, and ArgumentWriter writes the value by its
 * type. A placeholder that fails is copied like plain text.
 */
#include "foundation/strings/CompositeFormat.h"

#include "engine/text/Locale.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace foundation {

namespace {

// The whole text must be a number from 0 to 255: an empty text, a sign, trailing characters or an
// overflow give nothing.
std::optional<std::uint8_t> ParseCount(std::string_view text) {
    std::uint8_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(count) : std::nullopt;
}

struct ArgumentWriter {
    const engine::Locale& locale;
    char letter = 0;
    std::optional<std::uint8_t> digits;

    std::string operator()(std::string_view text) const { return std::string(text); }

    std::string operator()(std::int64_t number) const {
        // The width counts the sign, so a negative number gets one more: -5 with D3 has width 4
        // and becomes -005.
        const int width = std::max(1, digits.value_or(1) + (number < 0));
        switch (letter) {
        case 'x': return fmt::format("{:0{}x}", number, width);
        case 'X': return fmt::format("{:0{}X}", number, width);
        case 'n':
        case 'N':
        case 'f':
        case 'F': return (*this)(static_cast<double>(number));
        default: return fmt::format("{:0{}}", number, width);
        }
    }

    std::string operator()(double number) const {
        const int decimals = digits.value_or(2);
        if (letter == 'n' || letter == 'N')
            return locale.FormatNumber(number, decimals);
        std::string text =
            letter == 'f' || letter == 'F' ? fmt::format("{:.{}f}", number, decimals) : fmt::format("{:.7g}", number);
        // These fmt formats write a point whatever the locale, so the locale's mark is put in
        // afterwards.
        if (const std::size_t point = text.find('.'); point != std::string::npos)
            text.replace(point, 1, locale.decimalMark());
        return text;
    }
};

/// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments,
                                const engine::Locale& locale) {
    const std::size_t colon = std::min(placeholder.find(':'), placeholder.size());
    const auto index = ParseCount(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size())
        return std::nullopt;
    ArgumentWriter writer{locale};
    if (colon + 1 < placeholder.size()) {
        writer.letter = placeholder[colon + 1];
        writer.digits = ParseCount(placeholder.substr(colon + 2));
    }
    return std::visit(writer, arguments[*index].value);
}

} // namespace

std::string CompositeFormat(std::string_view pattern, std::span<const FormatArgument> arguments,
                            const engine::Locale& locale) {
    std::string text;
    while (!pattern.empty()) {
        // {{0}} has a closing brace too, but its inside reads as {0, which is no index, so it
        // falls through to the doubled-brace step and yields {0}.
        const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        const auto filled =
            close == std::string_view::npos ? std::nullopt : Fill(pattern.substr(1, close - 1), arguments, locale);
        if (filled) {
            // Filled text is not scanned again, so braces inside an argument stay as they are.
            text += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern.front();
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

} // namespace foundation
