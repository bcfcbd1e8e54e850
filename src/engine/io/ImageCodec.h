#pragma once

#include "engine/core/Bitmap.h"
#include "engine/io/Bytes.h"

#include <string_view>

// WebP and PNG pictures. A failure throws std::runtime_error.
namespace engine {

/// The longest side that is decoded, so that a small file cannot claim all memory.
inline constexpr int MAX_IMAGE_SIDE = 8192;

/// Goes by the first bytes alone.
bool IsPng(std::string_view data);
/// Tells the two formats apart by their content.
Bitmap DecodeImage(std::string_view data);
/// Reads only the header.
Vec2i ReadImageSize(std::string_view data);

Bytes EncodePng(const Bitmap& bitmap);
/// `quality` runs from 0 to 100.
Bytes EncodeWebp(const Bitmap& bitmap, float quality);
Bytes EncodeWebpLossless(const Bitmap& bitmap);

/// Averages by area when shrinking and interpolates when enlarging; transparent pixels lend no colour.
Bitmap Resample(const Bitmap& bitmap, Vec2i size);
inline Bitmap Resample(const Bitmap& bitmap, int width, int height) {
    return Resample(bitmap, {width, height});
}

} // namespace engine
