#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace puzzle {

/// Draws the frame around some cells of a centred grid, as three children of `parent`: a bright band between two dark
/// edges.
void CreateBoardFrame(engine::SceneObject& parent, std::vector<engine::Vec2i> cells, engine::Vec2i gridSize,
                      float edgeWidth, float centerWidth);

} // namespace puzzle
