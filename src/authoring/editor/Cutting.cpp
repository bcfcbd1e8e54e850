/*
 * Pairs a check of a finished cut with a retry loop around the random generator, which hands out a
 * cut once it passes.
 */
#include "authoring/editor/Cutting.h"

namespace authoring {

using namespace engine;
using namespace puzzle;

bool GenerationConstraintsMet(std::span<const PieceProperties> pieces, const PiecesGeneratorParams& params) {
    // Without single tiles the lower bound is at least 2, even when `pieceSizeMin` is 1.
    const int smallest = std::max(params.pieceSizeMin, params.allowSingleTilePieces ? 1 : 2);
    const auto hasAllowedSize = [&](const PieceProperties& piece) {
        return std::ssize(piece.tileOffsets) >= smallest && std::ssize(piece.tileOffsets) <= params.pieceSizeMax;
    };
    const auto count = std::ranges::count(pieces, false, &PieceProperties::fake);
    return count >= params.pieceCountMin && count <= params.pieceCountMax &&
           std::ranges::all_of(pieces, hasAllowedSize);
}

std::optional<PiecesGenerator::Result> CutWithinConstraints(const BoardProperties& layout,
                                                            const PiecesGeneratorParams& params, const Clock& clock) {
    const double deadline = clock.realTime() + MAX_GENERATION_TIME;
    // Shared by the attempts: seeding again inside the loop would start each one from the same
    // random state.
    Random random(params.seed);
    for (int attempt = 0; attempt < MAX_GENERATION_ITERATIONS; ++attempt) {
        PiecesGenerator::Result result = PiecesGenerator::Generate(layout, params, random);
        if (result.pieces && GenerationConstraintsMet(*result.pieces, params))
            return result;
        // Tested after an attempt, so one is made in any case, and a slow one can overrun the
        // deadline.
        if (clock.realTime() >= deadline)
            break;
    }
    return std::nullopt;
}

} // namespace authoring
