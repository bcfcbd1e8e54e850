/*
 * Checks the arithmetic of a grid of hexagons in columns, where rows count downwards and odd
 * columns sit half a row lower. Pixel positions are compared with worked numbers, and then offset
 * coordinates, cube coordinates and pixel steps are held against one another in all directions.
 * The last tests fix the order in which neighbours, rings and spirals are listed.
 */
#include "puzzle/grid/HexGrid.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace puzzle::HexGrid;
using testing::ElementsAre;

namespace {

// Odd, even and negative columns are all here, since parity and halving behave differently below
// zero: in C++, -1 % 2 is -1.
const std::vector<Vec2i> CELLS{{0, 0}, {1, 0}, {-1, 0}, {4, 3}, {7, -2}, {-3, -5}, {-2, 6}};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST(HexGrid, PlacesOddColumnsHalfARowLower) {
    ExpectNear(GetPixelPosition({1, 0}), {81.75f, -47.198383f});
    ExpectNear(GetPixelPosition({-1, 0}), {-81.75f, -47.198383f});
    // The flag turns the vertical axis over, so only the sign of y changes.
    ExpectNear(GetPixelPosition({1, 0}, true), {81.75f, 47.198383f});
    ExpectNear(GetCenteredPixelPosition({0, 0}, {1, 1}), {0, -23.599192f});
    // Half a column step to the left, 81.75 / 2. Upwards it is half a row for the second row less
    // the quarter row of the case above: 47.198 - 23.599 = 23.599.
    ExpectNear(GetCenteredPixelPosition({0, 0}, {2, 2}), {-40.875f, 23.599192f});
}

TEST(HexGrid, AWholeGridIsCenteredHalfARowBelowTheOrigin) {
    // Three cells reach all four sides: column 0 gives the left and the top, column 8 the right,
    // and the last row of an odd column the bottom.
    const Rect bounds = GetBounds(std::vector<Vec2i>{{0, 0}, {8, 0}, {1, 6}}, {9, 7});
    ExpectNear(bounds.center(), {0, -HALF_ROW});
    ExpectNear(bounds.size(), GetGridPixelDimensions({9, 7}));
    // One column step and a hexagon's width, 81.75 + 109, by two and a half rows of 94.397.
    ExpectNear(GetGridPixelDimensions({2, 2}), {190.75f, 235.99191f});
}

TEST(HexGrid, OffsetCubeAndPixelStepsAgreeInEveryDirection) {
    for (const Vec2i& cell : CELLS) {
        EXPECT_EQ(CubeToOffset(OffsetToCube(cell)), cell);
        for (int direction = 0; direction < DIRECTIONS; ++direction) {
            // Direction 0 points to the lower right, and each further one turns 60 degrees
            // counterclockwise.
            const float angle = glm::radians(60.0f * static_cast<float>(direction) - 30);
            const Vec2 step = Vec2(std::cos(angle), std::sin(angle)) * CELL_DY;
            const Vec2i next = GetNeighbor(cell, direction);
            ExpectNear(GetPixelPosition(next) - GetPixelPosition(cell), step);
            ExpectNear(GetPixelPosition(GetNeighbor(cell, direction, true), true) - GetPixelPosition(cell, true), step);
            EXPECT_EQ(OffsetToCube(next), GetNeighbor(OffsetToCube(cell), direction));
            EXPECT_EQ(AddOffset(cell, GetNeighbor(Vec2i(0), direction)), next);
            EXPECT_EQ(SubtractOffset(next, cell), GetNeighbor(Vec2i(0), direction));
            // A direction below zero wraps round, so -6 means the same as 0.
            EXPECT_EQ(GetNeighbor(cell, direction - DIRECTIONS), next);
            // The expected direction uses only the size of the count, so -1 must give the same as
            // 1. Six steps are a full turn, and eight end where two would.
            for (const int steps : {1, -1, 4, 6, 8})
                EXPECT_EQ(Rotate(next, cell, steps), GetNeighbor(cell, direction + std::abs(steps)));
        }
    }
}

TEST(HexGrid, KeepsOnlyTheNeighborsInRange) {
    // The lower bound belongs to the range and the upper one does not. The order is that of the
    // directions.
    EXPECT_THAT(GetNeighbors({0, 0}, {0, 0}, {3, 3}), ElementsAre(Vec2i(1, 0), Vec2i(0, 1)));
    EXPECT_THAT(GetNeighbors({2, 2}, {0, 0}, {3, 3}), ElementsAre(Vec2i(2, 1), Vec2i(1, 1), Vec2i(1, 2)));
}

TEST(HexGrid, SpiralsOutFromTheLowerLeftOrAlongDisplacedRings) {
    EXPECT_THAT(GetSpiral({2, 2}, 1, CONCENTRIC),
                ElementsAre(Vec2i(2, 2), Vec2i(1, 2), Vec2i(2, 3), Vec2i(3, 2), Vec2i(3, 1), Vec2i(2, 1), Vec2i(1, 1)));
    // The centre, a ring of 6 and a ring of 12.
    EXPECT_EQ(GetSpiral({2, 2}, 2, 0).size(), 19u);
    // A ring started from another direction is the concentric one moved. At radius 2 it moves by
    // twice the difference of the two directions.
    const Vec3i displacement = 2 * (CUBE_NEIGHBOR_OFFSET[1] - CUBE_NEIGHBOR_OFFSET[CONCENTRIC]);
    EXPECT_EQ(CubeRing(Vec3i(0), 2, 1), CubeRing(displacement, 2, CONCENTRIC));
}

} // namespace
