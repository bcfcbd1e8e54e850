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

} // namespace

void DrawList::Damage::Add(const Rect& rect) {
    if (rect.empty())
        return;
    const auto parts = std::span(m_parts).first(m_count);
    auto joined = std::ranges::find_if(parts, [&](const Rect& part) { return part.Overlaps(rect); });
    if (joined == parts.end() && m_count < MAX_PARTS) {
        m_parts[m_count++] = rect;
        return;
    }
    if (joined == parts.end()) {
        const auto growth = [&](const Rect& part) { return AreaOf(part.Union(rect)) - AreaOf(part); };
        joined = std::ranges::min_element(parts, {}, growth);
    }
    *joined = joined->Union(rect);
    // A part that has grown over others takes them in, so that no pixel is drawn twice.
    for (std::size_t i = 0; i < m_count;) {
        Rect& other = m_parts[i];
        if (&other != &*joined && other.Overlaps(*joined)) {
            *joined = joined->Union(other);
            other = m_parts[--m_count];
            // The part that took the other's place may be the one that grew.
            if (&*joined == &m_parts[m_count])
                joined = parts.begin() + static_cast<std::ptrdiff_t>(i);
            i = 0;
        } else {
            ++i;
        }
    }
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
