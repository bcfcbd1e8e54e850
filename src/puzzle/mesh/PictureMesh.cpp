/*
 * Builds the textured mesh of a piece: a fan of triangles for each cell, then an optional fading
 * strip along the outline. Texture coordinates come last, in one loop over all vertices, so the
 * strip continues the picture beyond the cells.
 */
#include "puzzle/mesh/PictureMesh.h"

#include "puzzle/mesh/Outline.h"

namespace puzzle {

using namespace engine;

namespace {

constexpr Color32 FADED_OUT{255, 255, 255, 0};

void AddHexMesh(Mesh& mesh, Vec2 center) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    constexpr std::uint32_t CORNERS = HexGrid::DIRECTIONS;
    for (std::uint32_t i = 0; i < CORNERS; ++i) {
        // Goes clockwise from corner 1. The centre is added after the loop, so its index is first
        // + 6; the last triangle wraps round to (6, 5, 0).
        mesh.vertices.push_back({.position = center + GetCorner(1 - static_cast<int>(i))});
        mesh.indices.insert(mesh.indices.end(), {first + CORNERS, first + i, first + (i + 1) % CORNERS});
    }
    mesh.vertices.push_back({.position = center});
}

void AddFringe(Mesh& mesh, const OutlineEdge& edge) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const OutlineEdge::End& end : {edge.a, edge.b}) {
        mesh.vertices.push_back({.position = end.outer});
        mesh.vertices.push_back({.position = end.inner, .color = FADED_OUT});
    }
    // The vertices are a outer, a inner, b outer, b inner; the two triangles share the diagonal
    // from a's inner to b's outer end.
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
}

} // namespace

Mesh BuildPictureMesh(const PieceProperties& piece, Vec2i boardSize, const ImageProperties& image, float fringe) {
    Mesh mesh;
    for (const Vec2i& offset : piece.tileOffsets)
        AddHexMesh(mesh, HexGrid::GetPixelPosition(offset, HexGrid::IsOdd(piece.palette.x)));
    if (fringe > 0) {
        // The negative width turns the band outwards, so the "inner" ends are the faded ones
        // outside the piece.
        for (const OutlineEdge& edge : TraceOutline(piece, -fringe))
            AddFringe(mesh, edge);
    }
    // A picture without a size leaves the coordinates at their defaults and avoids a division by
    // zero.
    if (image.size.x == 0 || image.size.y == 0)
        return mesh;

    // Within a piece both axes go by the picture's width: level files are authored for that.
    const Vec2 origin = image.ToPicture(HexGrid::GetCenteredPixelPosition(piece.board, boardSize));
    for (Vertex& vertex : mesh.vertices)
        vertex.uv = origin + vertex.position / image.size.x;
    return mesh;
}

} // namespace puzzle
