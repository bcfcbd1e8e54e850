/*
 * Converts colours to bytes, from hexadecimal text or from float channels.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace engine {

std::optional<Color32> Color32::Parse(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    // Short forms have one digit per channel, and times 17 doubles it: "#f80" gives 255, 136, 0,
    // with alpha left at 255.
    const std::size_t digits = text.size() > 4 ? 2 : 1;
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        // Parsing that stops early means a character was no hexadecimal digit.
        if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits)
            return std::nullopt;
        if (digits == 1)
            channels[i] *= 17;
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

Color32 Color::ToColor32() const {
    const auto toByte = [](float channel) {
        // Adding a half rounds to the nearest byte, so 0.5 gives 128; NaN fails the comparison and
        // becomes 0.
        return static_cast<std::uint8_t>(channel > 0 ? std::min(channel * 255 + 0.5f, 255.0f) : 0);
    };
    return {toByte(r), toByte(g), toByte(b), toByte(a)};
}

} // namespace engine
