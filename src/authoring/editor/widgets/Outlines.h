#pragma once

#include "engine/scene/SceneObject.h"
#include "puzzle/mesh/BorderStyle.h"
#include "puzzle/records/LevelProperties.h"

namespace authoring {

/// Adds a band along the edge of a board's cells to `parent`, whose origin is the centred grid's.
void DrawBoardOutline(engine::SceneObject& parent, const puzzle::BoardProperties& board,
                      const puzzle::BorderStyle& border);

/// Replaces the children of `parent` with the outlines of a level's real pieces and of its board.
void DrawOutlines(engine::SceneObject& parent, const puzzle::LevelProperties& level);

} // namespace authoring
