/*
 * Decodes up front to learn the size and fail early, gives that bitmap to the first load, and
 * decodes again for later ones.
 */
#include "engine/render/EncodedTexture.h"

#include "engine/io/ImageCodec.h"

namespace engine {

std::shared_ptr<Texture> DecodeTexture(Bytes encoded) {
    Bitmap decoded = DecodeImage(encoded);
    // Taken before `decoded` moves into the lambda.
    const Vec2i size = decoded.size();
    return std::make_shared<Texture>(size, [encoded = std::move(encoded), decoded = std::move(decoded)]() mutable {
        return decoded.empty() ? DecodeImage(encoded) : std::exchange(decoded, {});
    });
}

} // namespace engine
