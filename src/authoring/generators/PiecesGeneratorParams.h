#pragma once

#include <cstdint>
#include <string>

namespace authoring {

/// How the pieces generator cuts a board.
struct PiecesGeneratorParams {
    /// The format of the text form.
    static constexpr int VERSION = 3;

    /// What the caller seeded its generator with. Like the board's size, it is only recorded in the text form.
    std::int32_t seed = 0;
    int width = 0;
    int height = 0;
    int pieceCountMin = 0;
    int pieceCountMax = 0;
    int pieceSizeMin = 0;
    int pieceSizeMax = 0;
    int rotatedPiecesMin = 0;
    /// Unlike the other maxima, it is never reached.
    int rotatedPiecesMax = 0;
    /// The chance, from 0 to 1, of a decoy.
    float fakePiece = 0;
    bool allowSingleTilePieces = false;

    /// A compact text that serves as the id of a generated level. Nothing reads it back.
    std::string Serialize() const;

    bool operator==(const PiecesGeneratorParams&) const = default;
};

} // namespace authoring
