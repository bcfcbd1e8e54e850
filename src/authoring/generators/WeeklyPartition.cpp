/*
 * Divides the weekly board among seven regions by nearest seed. The seeds are first moved by at
 * most one cell along each axis and shuffled, then each cell gets the number of its nearest seed.
 * A last pass hands some border cells to smaller regions.
 */
#include "authoring/generators/WeeklyPartition.h"

#include "foundation/utils/Picks.h"
#include "puzzle/records/WeeklyBoard.h"

namespace authoring {

using namespace engine;
using namespace foundation;
using namespace puzzle;

namespace {

using Seeds = std::array<Vec2i, WeeklyBoard::LEVELS_PER_WEEK>;

constexpr Seeds PARTITION_SEEDS{{{8, 11}, {12, 9}, {12, 3}, {8, 2}, {2, 3}, {2, 9}, {8, 5}}};
constexpr float SEGMENTATION_CELL_SWAP_PROBABILITY = 0.2f;

Seeds DrawSeeds(Random& random) {
    Seeds seeds = PARTITION_SEEDS;
    for (Vec2i& seed : seeds) {
        seed.x += random.Range(-1, 2);
        seed.y += random.Range(-1, 2);
    }
    // After the shuffle, a region's number says nothing about where on the board it lies.
    Utils::Shuffle(seeds, random);
    return seeds;
}

/// Of two seeds equally near, the later wins.
int FindNearest(const Seeds& seeds, Vec2i cell) {
    const auto nearest = std::ranges::min_element(seeds.rbegin(), seeds.rend(), {}, [&](Vec2i seed) {
        return glm::distance(HexGrid::GetPixelPosition(cell), HexGrid::GetPixelPosition(seed));
    });
    // Turns the reverse position into a forward index: the last seed, at rbegin, gives 7 - 1 = 6.
    return static_cast<int>(seeds.rend() - nearest) - 1;
}

/// Lets regions take some border cells from their larger neighbours.
void RoughenBorders(BoardProperties& board, Random& random) {
    const auto cells = board.GetCells();
    std::array<int, WeeklyBoard::LEVELS_PER_WEEK> sizes{};
    for (const Vec2i& cell : cells)
        ++sizes[board.GetCell(cell)];

    for (const Vec2i& cell : cells) {
        const int region = board.GetCell(cell);
        for (const Vec2i& next : HexGrid::GetNeighbors(cell, {0, 0}, board.size())) {
            const int other = board.GetCell(next);
            // The sizes are kept up to date, so a region stops taking from a neighbour once it has
            // caught up with it. Cells of the same region never pass, as a size is not smaller
            // than itself.
            if (sizes[region] < sizes[other] && random.Value() < SEGMENTATION_CELL_SWAP_PROBABILITY) {
                board.SetCell(next, region);
                ++sizes[region];
                --sizes[other];
            }
        }
    }
}

} // namespace

BoardProperties PartitionWeeklyBoard(Random& random) {
    const Seeds seeds = DrawSeeds(random);
    BoardProperties board(WeeklyBoard::SIZE, 0);
    for (const Vec2i& cell : board.GetCells())
        board.SetCell(cell, FindNearest(seeds, cell));
    RoughenBorders(board, random);
    return board;
}

} // namespace authoring
