#pragma once

#include "engine/render/DrawList.h"
#include "puzzle/mesh/BorderStyle.h"
#include "puzzle/records/PieceProperties.h"

namespace puzzle {

/// The band along a piece's outline, its edges smoothed over `fringe`. Neighbouring strips do not yet share their
/// corners: `Optimize` sees to that, and the order of the vertices decides which colour a corner keeps.
engine::Mesh BuildBorderMesh(const PieceProperties& piece, const BorderStyle& style, float fringe);

} // namespace puzzle
