#include "engine/render/DrawList.h"

#include "engine/render/Material.h"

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

const Texture* MainTexture(const DrawList::Batch& batch) {
    if (batch.material) {
        const auto own = batch.material->textures().find(Material::MAIN_TEXTURE);
        if (own != batch.material->textures().end() && own->second)
            return own->second.get();
    }
    return batch.texture.get();
}

} // namespace engine
