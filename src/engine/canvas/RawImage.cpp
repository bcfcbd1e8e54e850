/*
 * Builds a quad over the object's rectangle from a texture region, first cropped to the
 * rectangle's proportions when covering, and rounds its corners with a soft edge if a radius is
 * set.
 */
#include "engine/canvas/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/templates/Properties.h"

namespace engine {

namespace {

void AddRoundedQuad(Mesh& mesh, const Rect& rect, const Rect& uv, float radius) {
    constexpr int STEPS = 8;
    // Wide enough to smooth the edge in a window of half the canvas's size.
    constexpr float FRINGE = 2;
    const auto add = [&](Vec2 position, Color32 color) {
        mesh.vertices.push_back({position, uv.PointAt((position - rect.min) / rect.size()), color});
    };

    add(rect.center(), WHITE);
    const Rect centers = rect.Expanded(-radius);
    for (int corner = 0; corner < 4; ++corner) {
        // Corners run counterclockwise from the top right, (1, 1), (0, 1), (0, 0), (1, 0), to
        // match the angles, which start at 0 and advance a quarter turn for each.
        const Vec2 center = centers.PointAt({corner == 0 || corner == 3, corner < 2});
        for (int step = 0; step <= STEPS; ++step) {
            const float angle = (static_cast<float>(corner) + static_cast<float>(step) / STEPS) * PI / 2;
            const Vec2 outward(std::cos(angle), std::sin(angle));
            add(center + outward * (radius - FRINGE), WHITE);
            add(center + outward * radius, {255, 255, 255, 0});
        }
    }

    constexpr std::uint32_t POINTS = 4 * (STEPS + 1);
    // Vertex 0 is the centre, and each point has an inner vertex at 1 + 2 * point with its
    // transparent outer one right after. The remainder joins point 35 back to point 0, closing the
    // ring.
    for (std::uint32_t point = 0; point < POINTS; ++point) {
        const std::uint32_t inner = 1 + 2 * point;
        const std::uint32_t next = 1 + 2 * ((point + 1) % POINTS);
        mesh.indices.insert(mesh.indices.end(), {0, inner, next, inner, inner + 1, next + 1, inner, next + 1, next});
    }
}

} // namespace

void RawImage::SetUVRect(const Rect& uvRect) {
    if (std::exchange(m_uvRect, uvRect) != uvRect)
        InvalidateMesh();
}

void RawImage::Configure(Properties& properties) {
    MeshGraphic::Configure(properties);
    if (std::shared_ptr<Texture> picture; properties.Read("texture", picture))
        SetTexture(std::move(picture));
    if (bool repeats = false; properties.Read("repeat", repeats) && texture())
        texture()->SetRepeats(repeats);
    properties.Read("uvRect", m_uvRect);
    properties.Read("cornerRadius", m_cornerRadius);
    properties.Read("cover", m_cover);
}

void RawImage::BuildMesh(Mesh& mesh) const {
    const Rect rect = object().rect();
    if (rect.empty())
        return;
    Rect uv = m_uvRect;
    if (m_cover && texture()) {
        const Vec2 zoom = rect.size() / (Vec2(texture()->size()) * uv.size());
        // For a 100 by 100 texture in 200 by 100, zoom is (2, 1), and dividing by 2 keeps the full
        // uv width and the middle half of its height.
        uv = Rect::FromCenter(uv.center(), uv.size() * zoom / std::max(zoom.x, zoom.y));
    }
    if (m_cornerRadius > 0)
        AddRoundedQuad(mesh, rect, uv, std::min({m_cornerRadius, rect.width() / 2, rect.height() / 2}));
    else
        mesh.AddQuad(rect, uv);
}

} // namespace engine
