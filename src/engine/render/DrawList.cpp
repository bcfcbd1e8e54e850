#include "engine/render/DrawList.h"

#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color32 color) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({rect.min, uv.min, color});
    vertices.push_back({{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color});
    vertices.push_back({rect.max, uv.max, color});
    vertices.push_back({{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

Rect Mesh::Bounds() const {
    if (vertices.empty())
        return {};
    Rect bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices)
        bounds = bounds.Including(vertex.position);
    return bounds;
}

namespace {

float AreaOf(const Rect& rect) {
    return rect.empty() ? 0 : rect.width() * rect.height();
}

/// Whether the two share a whole side, so that together they are a rectangle, as the pieces of a frame's side are.
bool Abut(const Rect& a, const Rect& b) {
    const bool row = a.min.y == b.min.y && a.max.y == b.max.y && (a.max.x == b.min.x || b.max.x == a.min.x);
    const bool column = a.min.x == b.min.x && a.max.x == b.max.x && (a.max.y == b.min.y || b.max.y == a.min.y);
    return row || column;
}

} // namespace

void DrawList::Damage::Add(const Rect& rect) {
    if (rect.empty())
        return;
    for (Rect& part : std::span(m_parts).first(m_count)) {
        if (part.Overlaps(rect) || Abut(part, rect)) {
            part = part.Union(rect);
            return;
        }
    }
    if (m_count < MAX_PARTS) {
        m_parts[m_count++] = rect;
        return;
    }
    const auto growth = [&](const Rect& part) { return AreaOf(part.Union(rect)) - AreaOf(part); };
    Rect& closest = *std::ranges::min_element(m_parts, {}, growth);
    closest = closest.Union(rect);
}

float DrawList::Damage::Area() const {
    float area = 0;
    for (const Rect& part : parts())
        area += AreaOf(part);
    return area;
}

const Texture* MainTexture(const DrawList::Batch& batch) {
    if (batch.material) {
        const auto own = batch.material->textures().find(Material::MAIN_TEXTURE);
        if (own != batch.material->textures().end() && own->second)
            return own->second.get();
    }
    return batch.texture.get();
}

} // namespace engine
