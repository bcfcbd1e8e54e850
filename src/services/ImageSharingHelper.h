#pragma once

#include "engine/render/Texture.h"

#include <string_view>

/// Shares a finished picture, signed with the game's watermark.
namespace services::ImageSharingHelper {

inline constexpr std::string_view WATERMARK_IMAGE_PATH = "Watermark/Watermark";
/// In pixels from the picture's right and bottom edges.
inline constexpr int WATERMARK_OFFSET_X = 8;
inline constexpr int WATERMARK_OFFSET_Y = 12;

/// Writes "share.png" into the data folder and opens it. A failure is logged, and then nothing opens.
void Share(const engine::Texture& texture);

engine::Bitmap DuplicateTexture(const engine::Texture& source);

/// Blends `mark` into the bottom right corner of `picture`. What does not fit is cut off.
void ApplyTexture(engine::Bitmap& picture, const engine::Bitmap& mark, int offsetX, int offsetY);

} // namespace services::ImageSharingHelper
