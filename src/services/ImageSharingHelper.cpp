/*
 * Copies a finished picture, blends the watermark into the copy, writes it as a PNG file and has
 * the platform's shell open it.
 */
#include "services/ImageSharingHelper.h"

#include "engine/Runtime.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/resources/Resources.h"
#include "platform/shell/Shell.h"

namespace services::ImageSharingHelper {

using namespace engine;

namespace {

// Mixes each channel by the upper colour's alpha: 100 below 200 at alpha 51 gives (100 * 204 + 200
// * 51) / 255 = 120.
Color32 Blend(Color32 below, Color32 above) {
    const auto mix = [alpha = above.a](int from, int to) {
        return static_cast<std::uint8_t>((from * (255 - alpha) + to * alpha) / 255);
    };
    return {mix(below.r, above.r), mix(below.g, above.g), mix(below.b, above.b), mix(below.a, above.a)};
}

} // namespace

void Share(const Texture& texture) {
    try {
        Bitmap picture = DuplicateTexture(texture);
        const auto watermark = runtime().resources().LoadTexture(WATERMARK_IMAGE_PATH)->pixels();
        ApplyTexture(picture, *watermark, WATERMARK_OFFSET_X, WATERMARK_OFFSET_Y);

        const auto file = runtime().dataFolder() / "share.png";
        WriteFile(file, EncodePng(picture));
        Shared<platform::Shell>().OpenFile(file);
    } catch (const std::exception& error) {
        Log::Warning("Could not share the picture: {}", error.what());
    }
}

Bitmap DuplicateTexture(const Texture& source) {
    // Returned by value, so the watermark does not touch the texture's own pixels.
    return *source.pixels();
}

void ApplyTexture(Bitmap& picture, const Bitmap& mark, int offsetX, int offsetY) {
    // An 800 by 600 picture and a 100 by 50 mark with offsets 8 and 12 give (692, 538). A mark too
    // large for the picture makes this negative, hence the clamping below.
    const Vec2i corner = picture.size() - mark.size() - Vec2i(offsetX, offsetY);
    const Vec2i first = glm::max(corner, Vec2i(0));
    const Vec2i end = glm::min(corner + mark.size(), picture.size());
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x)
            picture.at(x, y) = Blend(picture.at(x, y), mark.at(x - corner.x, y - corner.y));
    }
}

} // namespace services::ImageSharingHelper
