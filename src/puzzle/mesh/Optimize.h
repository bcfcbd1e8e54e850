#pragma once

#include "engine/render/DrawList.h"

namespace puzzle {

inline constexpr float OPTIMIZATION_DISTANCE_THRESHOLD = 0.1f;

/// Merges each vertex into the first kept one that is closer than the threshold, whatever their colours.
void Optimize(engine::Mesh& mesh);

} // namespace puzzle
