#include "puzzle/mesh/BorderMesh.h"

#include "puzzle/mesh/Outline.h"

#include <array>
#include <span>

namespace puzzle {

using namespace engine;

namespace {

constexpr Color BEVEL_COLOR_HIGHLIGHT{1, 1, 1, 0.45f};
constexpr Color BEVEL_COLOR_SHADOW{0, 0, 0, 0.45f};
/// The share of a bevel's width over which it fades.
constexpr float BEVEL_SOFTNESS = 0.9f;
/// The share of a half edge that keeps its colour before light turns into shadow.
constexpr float BEVEL_TERMINATOR_FACTOR = 0.75f;

constexpr std::array<std::uint32_t, 18> STRIP_TRIANGLES{0, 1, 4, 1, 5, 4, 1, 2, 5, 2, 6, 5, 2, 3, 6, 3, 7, 6};
constexpr std::array<std::uint32_t, 39> TERMINATOR_TRIANGLES{1, 4, 0,  4,  3, 0, 2, 5, 1, 5, 4,  1, 4,
                                                             6, 3, 4,  8,  6, 8, 7, 6, 8, 9, 7,  9, 11,
                                                             7, 9, 10, 11, 8, 4, 5, 9, 8, 5, 10, 9, 5};

Vec2 Direction(Vec2 from, Vec2 to) {
    return from == to ? Vec2(0) : glm::normalize(to - from);
}

bool IsLit(int direction) {
    const int wrapped = (direction + HexGrid::DIRECTIONS) % HexGrid::DIRECTIONS;
    return wrapped >= 1 && wrapped <= 3;
}

/// Whether light meets shadow at the end of an edge; `turn` is -1 for its start and 1 for its end.
bool IsTerminator(const OutlineEdge& edge, const OutlineEdge::End& end, int turn) {
    return IsLit(edge.direction) != IsLit(edge.direction + (end.convex ? turn : -turn));
}

class BorderBuilder {
public:
    BorderBuilder(const BorderStyle& style, float fringe) : m_style(style), m_fringe(fringe) {}

    void AddEdge(const OutlineEdge& edge) {
        if (m_style.type == BorderStyle::Type::BEVELED)
            AddBeveledEdge(edge);
        else
            AddPlainEdge(edge);
    }

    Mesh Take() { return std::move(m_mesh); }

private:
    void AddPlainEdge(const OutlineEdge& edge) {
        m_color = m_style.color.ToColor32();
        AddTriangles(STRIP_TRIANGLES);
        for (const OutlineEdge::End& end : {edge.a, edge.b})
            AddCrossSection(end.outer, end.inner, m_fringe, m_style.type == BorderStyle::Type::SOLID);
    }

    void AddBeveledEdge(const OutlineEdge& edge) {
        m_color = (IsLit(edge.direction) ? BEVEL_COLOR_HIGHLIGHT : BEVEL_COLOR_SHADOW).ToColor32();
        if (IsTerminator(edge, edge.b, 1)) {
            AddTerminator(edge, true);
        } else {
            AddTriangles(STRIP_TRIANGLES);
            AddBevelSection(edge.middle(), edge.innerMiddle);
            AddBevelSection(edge.b.outer, edge.b.inner);
        }
        if (IsTerminator(edge, edge.a, -1)) {
            AddTerminator(edge, false);
        } else {
            AddTriangles(STRIP_TRIANGLES);
            AddBevelSection(edge.a.outer, edge.a.inner);
            AddBevelSection(edge.middle(), edge.innerMiddle);
        }
    }

    /// Four vertices across the band: the fringe, the outline, where the colour starts to fade, and the inner side.
    void AddCrossSection(Vec2 outer, Vec2 inner, float fadeWidth, bool coloredToFade) {
        const Vec2 inwards = Direction(outer, inner);
        AddVertex(outer - m_fringe * inwards, false);
        AddVertex(outer, true);
        AddVertex(inner - fadeWidth * inwards, coloredToFade);
        AddVertex(inner, false);
    }

    void AddBevelSection(Vec2 outer, Vec2 inner) {
        AddCrossSection(outer, inner, BEVEL_SOFTNESS * glm::distance(outer, inner), true);
    }

    /// Half an edge whose colour dies away towards its corner, along a curve from there to the inner middle.
    void AddTerminator(const OutlineEdge& edge, bool atEnd) {
        const Vec2 corner = atEnd ? edge.b.outer : edge.a.outer;
        const Vec2 middle = edge.middle();
        const Vec2 fringe = m_fringe * Direction(edge.innerMiddle, middle);
        const Vec2 lastColored = Lerp(middle, corner, BEVEL_TERMINATOR_FACTOR);
        const Vec2 fadeStart = Lerp(edge.innerMiddle, middle, BEVEL_SOFTNESS);

        // The curve is straight along the radius of the edge's first corner, and eased across it.
        const Vec2 axis = GetCorner(edge.direction - 1, 1);
        const Vec2 along = axis * glm::dot(edge.innerMiddle - corner, axis);
        const Vec2 across = edge.innerMiddle - corner - along;
        const auto curve = [&](float t) { return corner + along * t + across * (atEnd ? t * (2 - t) : t * t); };

        AddTriangles(TERMINATOR_TRIANGLES);
        for (const Vec2& point : {corner + fringe, lastColored + fringe, middle + fringe, corner})
            AddVertex(point, false);
        for (const Vec2& point : {lastColored, middle})
            AddVertex(point, true);
        for (const Vec2& point : {curve(0.333f), curve(0.666f)})
            AddVertex(point, false);
        for (const float share : {0.333f, 0.666f, 1.0f})
            AddVertex(Lerp(lastColored, fadeStart, share), true);
        AddVertex(edge.innerMiddle, false);
    }

    /// Of the vertices that are added next.
    void AddTriangles(std::span<const std::uint32_t> indices) {
        for (const std::uint32_t index : indices)
            m_mesh.indices.push_back(static_cast<std::uint32_t>(m_mesh.vertices.size()) + index);
    }

    void AddVertex(Vec2 position, bool colored) {
        Color32 color = m_color;
        if (!colored)
            color.a = 0;
        m_mesh.vertices.push_back({.position = position, .color = color});
    }

    const BorderStyle& m_style;
    float m_fringe;
    Color32 m_color;
    Mesh m_mesh;
};

} // namespace

Mesh BuildBorderMesh(const PieceProperties& piece, const BorderStyle& style, float fringe) {
    if (style.type == BorderStyle::Type::NONE)
        return {};
    BorderBuilder builder(style, fringe);
    for (const OutlineEdge& edge : TraceOutline(piece, style.width))
        builder.AddEdge(edge);
    return builder.Take();
}

} // namespace puzzle
