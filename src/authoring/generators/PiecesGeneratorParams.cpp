/*
 * Packs the settings into one string of fields in a fixed order, so equal settings give equal
 * text.
 */
#include "authoring/generators/PiecesGeneratorParams.h"

#include "engine/core/Math.h"

#include <fmt/format.h>

namespace authoring {

using namespace engine;

std::string PiecesGeneratorParams::Serialize() const {
    // The cast lets a negative seed print without a sign: -1 becomes ffffffff.
    std::string text = fmt::format("{:02x}{:08x}", VERSION, static_cast<std::uint32_t>(seed));
    for (const int value :
         {width, height, pieceCountMin, pieceCountMax, pieceSizeMin, pieceSizeMax, rotatedPiecesMin, rotatedPiecesMax})
        text += fmt::format("{:x}", std::clamp(value, 0, 16));
    return text + fmt::format("{:x}{:d}", RoundToInt(Clamp01(fakePiece) * 10), allowSingleTilePieces);
}

} // namespace authoring
