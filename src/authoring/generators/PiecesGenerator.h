#pragma once

#include "authoring/generators/PiecesGeneratorParams.h"
#include "engine/core/Random.h"
#include "puzzle/records/BoardProperties.h"
#include "puzzle/records/PieceProperties.h"

#include <optional>
#include <vector>

/// Turns the shape of a board into a puzzle. The same shape, parameters and state of `random` give the same puzzle.
namespace authoring::PiecesGenerator {

using Pieces = std::vector<puzzle::PieceProperties>;

struct Result {
    /// The layout with a piece index in each of its cells.
    puzzle::BoardProperties board;
    /// The real pieces by index, then the decoy if there is one. Nothing when no puzzle came of this cut.
    std::optional<Pieces> pieces;
};

/// `Cut`, then `MakePieces`.
Result Generate(const puzzle::BoardProperties& layout, const PiecesGeneratorParams& params, engine::Random& random);

/// Shares all cells of `layout` that are not empty among connected pieces, numbered from 0 without gaps.
puzzle::BoardProperties Cut(const puzzle::BoardProperties& layout, const PiecesGeneratorParams& params,
                            engine::Random& random);

/// The records of a cut board's pieces, perhaps with a decoy and some turned, each with its place on the palette.
/// Nothing when the board has no piece, no decoy was found for it, or the pieces do not fit the palette.
std::optional<Pieces> MakePieces(const puzzle::BoardProperties& board, const PiecesGeneratorParams& params,
                                 engine::Random& random);

} // namespace authoring::PiecesGenerator
