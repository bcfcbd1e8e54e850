/*
 * Checks the mesh builders by what their triangles amount to instead of by stored vertex lists.
 * Areas are summed over the index triples and compared with hexagon formulas, while vertex counts,
 * texture coordinates and colors cover what area cannot show. Border meshes are passed through
 * Optimize before their vertices are counted, and Optimize itself is compared with a plain search
 * written out in its test.
 */
#include "engine/core/Random.h"
#include "puzzle/mesh/BorderMesh.h"
#include "puzzle/mesh/Optimize.h"
#include "puzzle/mesh/PictureMesh.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace puzzle;

namespace {

using Border = BorderStyle::Type;

// Each triangle adds its absolute area, so winding does not matter, and triangles that overlap are
// counted twice instead of hiding each other. The indices must come in threes.
float AreaOf(const Mesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
        area += std::abs(glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0)))) / 2;
    }
    return area;
}

// The radius runs from the center to a corner; 54.5 gives about 7717.
float HexagonArea(float radius) {
    return 1.5f * std::sqrt(3.0f) * radius * radius;
}

TEST(PictureMesh, MeasuresWithinAPieceByThePicturesWidthOnBothAxes) {
    const PieceProperties piece{.board = {0, 0}, .tileOffsets = {{0, 0}, {0, 1}}};
    const Vec2 first = HexGrid::GetCenteredPixelPosition({0, 0}, {1, 2});
    const Mesh mesh = BuildPictureMesh(piece, {1, 2}, {"", first - Vec2(40, 20), {400, 200}}, 0);

    // Seven vertices per cell, so 6 and 13 are the last of each cell. The first cell lies 40 and
    // 20 from the picture's offset, giving 0.5 + 40/400 and 0.5 + 20/200. The step to the second
    // cell is divided by the width, 400, although it is vertical.
    ASSERT_EQ(mesh.vertices.size(), 14u);
    EXPECT_NEAR(AreaOf(mesh), 2 * HexagonArea(54.5f), 0.1f);
    EXPECT_LT(glm::distance(mesh.vertices[6].uv, Vec2(0.6f, 0.6f)), 1e-5f);
    EXPECT_LT(glm::distance(mesh.vertices[13].uv, Vec2(0.6f, 0.6f - HexGrid::CELL_DY / 400)), 1e-5f);
}

TEST(BorderMesh, RunsRoundAPieceWithoutGapsOrOverlaps) {
    // Convex and concave corners cancel out but for six, so a band differs from a single cell's by straight strips.
    const std::vector<std::pair<PieceProperties, int>> shapes{
        {{.tileOffsets = {{0, 0}}}, 6},
        {{.tileOffsets = {{0, 0}, {1, 0}, {1, 0}}}, 10},
        {{.palette = {1, 0}, .tileOffsets = {{0, 0}, {1, 0}, {0, -1}}}, 12},
        {{.palette = {2, 0}, .tileOffsets = {{0, 0}, {1, 0}, {0, -1}}}, 14}};
    // Three cells have 18 sides and each touching pair hides two, so 12 edges mean three pairs and
    // 14 mean two. The last two shapes differ in nothing but their palette cell. The offset listed
    // twice must not add edges.
    for (const auto& [piece, edges] : shapes) {
        for (const float width : {10.0f, -14.0f}) {
            Mesh mesh = BuildBorderMesh(piece, {Border::SOLID, width}, 0);
            const float strips = static_cast<float>(edges - 6) * std::abs(width) * HexGrid::HALF_ROW;
            // A negative width puts the band outside: -14 compares radius 54.5 with 68.5.
            EXPECT_NEAR(AreaOf(mesh), std::abs(HexagonArea(54.5f) - HexagonArea(54.5f - width)) + strips, 1);

            mesh = BuildBorderMesh(piece, {Border::SOLID, width}, 1);
            Optimize(mesh);
            EXPECT_EQ(std::ssize(mesh.vertices), edges * 4) << "every strip shares its ends with its neighbours";
        }
    }
}

TEST(BorderMesh, ABevelIsLitFromAboveAndDiesAwayWhereLightMeetsShadow) {
    Mesh mesh = BuildBorderMesh({}, {Border::BEVELED, 10}, 1);
    Optimize(mesh);
    int colored = 0;
    for (const Vertex& vertex : mesh.vertices) {
        // Fully transparent vertices are where the bevel has died away, so their color is not
        // checked.
        if (vertex.color.a == 0)
            continue;
        ++colored;
        EXPECT_GT(std::abs(vertex.position.y), 5);
        EXPECT_EQ(vertex.color.r, vertex.position.y > 0 ? 255 : 0);
    }
    EXPECT_EQ(colored, 32);
}

TEST(Optimize, AgreesWithComparingEveryVertexWithAllThatWereKept) {
    Random random(7);
    Mesh mesh;
    Mesh expected;
    for (std::uint32_t i = 0; i < 3000; ++i) {
        // The running number in the second field makes each vertex unique, so the comparison also
        // shows which of several close ones was kept: the first.
        const Vertex vertex{{random.Range(-2.2f, 2.2f), random.Range(-2.2f, 2.2f)}, Vec2(i)};
        mesh.vertices.push_back(vertex);
        mesh.indices.push_back(i);

        const auto near = std::ranges::find_if(expected.vertices, [&](const Vertex& kept) {
            return glm::distance(kept.position, vertex.position) < 0.1f;
        });
        // Taken before the push, which may invalidate the iterator. If nothing was near, the
        // distance to the end is the index the new vertex is about to get.
        expected.indices.push_back(static_cast<std::uint32_t>(near - expected.vertices.begin()));
        if (near == expected.vertices.end())
            expected.vertices.push_back(vertex);
    }
    Optimize(mesh);
    EXPECT_TRUE(mesh == expected);
}

} // namespace
