#pragma once

#include "engine/core/Bitmap.h"
#include "puzzle/records/LevelProperties.h"

namespace content {

/// The cell of a centred grid that a point lies in, which may be outside the grid.
engine::Vec2i GetCellAt(engine::Vec2 point, engine::Vec2i gridSize);

/// The smallest square picture that covers a board. The pieces' meshes need their picture to be square.
puzzle::ImageProperties FramePicture(const puzzle::BoardProperties& board);

/// A large, roughly square part of the picture that lies wholly on the board, in shares of the picture.
engine::Rect FindSafeArea(const puzzle::BoardProperties& board, const puzzle::ImageProperties& image);

/// The pixel under a point of the board. Beyond the picture its edge continues, as it does in the game. Inline, as
/// the judges of a cut look at millions of them.
inline engine::Color32 GetPixelAt(const engine::Bitmap& picture, const puzzle::ImageProperties& image,
                                  engine::Vec2 point) {
    const engine::Vec2 share = image.ToPicture(point);
    const engine::Vec2i pixel(glm::clamp(engine::Vec2(share.x, 1 - share.y) * engine::Vec2(picture.size()),
                                         engine::Vec2(0), engine::Vec2(picture.size() - 1)));
    return picture.at(pixel.x, pixel.y);
}

} // namespace content
