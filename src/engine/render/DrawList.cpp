#include "engine/render/DrawList.h"

#include "engine/render/Material.h"
#include "engine/render/TextureUploader.h"

#include <span>

namespace engine {

namespace {

/// Up to this, the shaders would not sample a halved copy anyway.
constexpr float MAX_TEXELS_PER_PIXEL = 1.8f;

std::span<const std::uint32_t> Indices(const DrawList& list, const DrawList::Batch& batch) {
    return std::span(list.mesh.indices).subspan(batch.firstIndex, batch.indexCount);
}

Rect Bounds(const DrawList& list, const DrawList::Batch& batch) {
    const auto indices = Indices(list, batch);
    if (indices.empty())
        return {};
    Rect bounds = Rect::FromSize(list.mesh.vertices[indices.front()].position, {});
    for (const std::uint32_t index : indices)
        bounds = bounds.Including(list.mesh.vertices[index].position);
    return bounds;
}

bool IsShownSmall(const DrawList& list, const DrawList::Batch& batch, Vec2 texelsPerUV) {
    const float pixelsPerUnit = static_cast<float>(list.pixelSize.x) / list.view.width();
    const auto indices = Indices(list, batch);
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const Vertex& from = list.mesh.vertices[indices[i - 1]];
        const Vertex& to = list.mesh.vertices[indices[i]];
        const bool isEdge = i % 3 != 0;
        const float pixels = glm::distance(from.position, to.position) * pixelsPerUnit;
        if (isEdge && glm::length((to.uv - from.uv) * texelsPerUV) > MAX_TEXELS_PER_PIXEL * pixels)
            return true;
    }
    return false;
}

} // namespace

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

void DrawList::Complete() {
    const float pixelsPerUnit = static_cast<float>(pixelSize.x) / view.width();
    for (Batch& batch : batches) {
        batch.bounds = Bounds(*this, batch);
        const Texture* texture = MainTexture(batch);
        if (!texture) {
            batch.shownSmall = false;
            continue;
        }
        const Vec2 scale = batch.material ? Vec2(batch.material->GetFloat("_MainTexScaleX"),
                                                 batch.material->GetFloat("_MainTexScaleY"))
                                          : Vec2(1);
        const bool halved = TextureUploader::KeepsAtHalfSize(*texture, pixelsPerUnit);
        batch.shownSmall = IsShownSmall(*this, batch, Vec2(texture->size()) * (halved ? 0.5f : 1.0f) * scale);
    }
}

} // namespace engine
