#include "content/worlds/WeeklyCover.h"

#include "engine/io/ImageCodec.h"

#include <cmath>

namespace content {

using namespace engine;

namespace {

constexpr Vec2i COVER_SIZE(256);
/// Shrinking the picture to a few pixels and back leaves only its colours.
constexpr Vec2i FROST_SIZE(9);
constexpr float TINT_SHARE = 0.58f;
constexpr float GRAIN = 10;
/// Light catches the glass in a few diagonal bands.
constexpr float SHEEN = 44;
constexpr float SHEEN_BANDS = 2.5f;

/// A steady speckle, the same in every build.
float Grain(int x, int y) {
    std::uint32_t hash = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    hash = (hash ^ (hash >> 13)) * 1274126177u;
    return static_cast<float>(hash >> 24) / 255.0f - 0.5f;
}

} // namespace

Bitmap DrawWeeklyCover(const Bitmap& picture, Color32 tint) {
    Bitmap cover = Resample(Resample(picture, FROST_SIZE), COVER_SIZE);
    for (int y = 0; y < cover.height; ++y) {
        for (int x = 0; x < cover.width; ++x) {
            Color32& pixel = cover.at(x, y);
            const float diagonal = static_cast<float>(x + y) / static_cast<float>(cover.width + cover.height);
            const float sheen = std::pow(std::sin(diagonal * SHEEN_BANDS * 3.14159265f), 6.0f) * SHEEN;
            const float light = sheen + Grain(x, y) * GRAIN;
            const auto channel = [&](std::uint8_t own, std::uint8_t tinted) {
                const float mixed = std::lerp(static_cast<float>(own), static_cast<float>(tinted), TINT_SHARE);
                return static_cast<std::uint8_t>(std::clamp(mixed + light, 0.0f, 255.0f));
            };
            pixel = {channel(pixel.r, tint.r), channel(pixel.g, tint.g), channel(pixel.b, tint.b), 255};
        }
    }
    return cover;
}

} // namespace content
