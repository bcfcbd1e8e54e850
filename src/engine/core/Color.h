#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// A colour of four bytes, not premultiplied.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color32> Parse(std::string_view text);

    bool operator==(const Color32&) const = default;
};

/// A colour with channels from 0 to 1, not premultiplied. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    constexpr Color(Color32 c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Clamps each channel.
    Color32 ToColor32() const;

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color32 WHITE{255, 255, 255, 255};
inline constexpr Color32 BLACK{0, 0, 0, 255};
inline constexpr Color32 CLEAR{0, 0, 0, 0};

} // namespace engine
