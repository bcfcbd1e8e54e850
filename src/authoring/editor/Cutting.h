#pragma once

#include "authoring/generators/PiecesGenerator.h"
#include "engine/time/Clock.h"

#include <span>

namespace authoring {

inline constexpr int MAX_GENERATION_ITERATIONS = 1000;
/// In seconds.
inline constexpr double MAX_GENERATION_TIME = 4;

/// Whether the pieces are what the author asked for. A decoy counts for the sizes, but not for the number.
bool GenerationConstraintsMet(std::span<const puzzle::PieceProperties> pieces, const PiecesGeneratorParams& params);

/// Cuts the layout again and again until the constraints are met; nothing when the attempts or the time run out.
/// All attempts follow from the seed in `params`.
std::optional<PiecesGenerator::Result> CutWithinConstraints(const puzzle::BoardProperties& layout,
                                                            const PiecesGeneratorParams& params,
                                                            const engine::Clock& clock);

} // namespace authoring
