#pragma once

#include "engine/render/DrawList.h"
#include "puzzle/records/ImageProperties.h"
#include "puzzle/records/PieceProperties.h"

namespace puzzle {

/// The cells of a piece, cut out of the part of the picture where it belongs: seven vertices and six triangles each.
/// Beyond the outline the picture fades out over `fringe`, which smooths the edge and closes the cracks between
/// neighbouring pieces.
engine::Mesh BuildPictureMesh(const PieceProperties& piece, engine::Vec2i boardSize, const ImageProperties& image,
                              float fringe);

} // namespace puzzle
