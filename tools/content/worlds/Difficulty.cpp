#include "content/worlds/Difficulty.h"

#include "engine/core/Math.h"
#include "puzzle/records/WorldOrder.h"

namespace content {

using namespace engine;
using namespace puzzle;

namespace {

float ShareOf(int value, int first, int last) {
    return InverseLerp(static_cast<float>(first), static_cast<float>(last), static_cast<float>(value));
}

} // namespace

int Challenge::cellCount() const {
    // A small board shows too little of its picture, and the palette has room for no more than about 37 cells.
    constexpr std::array CELLS_BY_PIECES{14, 17, 20, 23, 26, 29, 31, 33, 34};
    return CELLS_BY_PIECES.at(pieceCount - 2);
}

int GetMapDifficulty(int row) {
    const float share = ShareOf(row, 1, static_cast<int>(WorldOrder::ORDER.size()) - 1);
    return RoundToInt(Lerp<float>(MIN_DIFFICULTY, MAX_DIFFICULTY, std::pow(share, 0.6f)));
}

Challenge GetChallenge(int difficulty, int levelIndex, int levelCount) {
    const float hardness = ShareOf(difficulty, MIN_DIFFICULTY, MAX_DIFFICULTY);
    const float progress = ShareOf(levelIndex, 0, levelCount - 1);
    const float pieces = Lerp(3.0f, 7.0f, hardness) + 3 * progress;
    // Decoys come and go, counted back from the last level, so that the player can never be sure of one.
    const int decoyPeriod = hardness < 0.5f ? 3 : 2;
    const bool decoy = progress >= Lerp(0.65f, 0.1f, hardness) && (levelCount - 1 - levelIndex) % decoyPeriod == 0;
    return {.pieceCount = RoundToInt(pieces), .decoy = decoy};
}

Challenge GetOpeningChallenge(int levelIndex, int levelCount) {
    if (levelIndex == 0)
        return {.pieceCount = 2, .tutorial = BASIC_TUTORIAL};
    if (levelIndex == levelCount - 1)
        return {.pieceCount = 3, .decoy = true, .tutorial = DECOY_TUTORIAL};
    return {.pieceCount = levelIndex < 3 ? 3 : 4};
}

Challenge GetWeeklyChallenge(int cellCount) {
    constexpr float CELLS_PER_PIECE = 4;
    return {.pieceCount = std::max(2, RoundToInt(static_cast<float>(cellCount) / CELLS_PER_PIECE))};
}

} // namespace content
