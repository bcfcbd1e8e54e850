/*
 * Appends each mesh to the frame's draw list in world space, and records an item with its bounds,
 * its batch and the area it hides. The state set before a Draw supplies the transform, clip, group
 * alpha and source. Consecutive draws share a batch when texture and clip are equal and their
 * materials draw alike; otherwise a new one starts at the current end of the indices.
 */
#include "engine/canvas/Painter.h"

#include "engine/render/Material.h"

namespace engine {

namespace {

Color32 Multiply(Color32 a, Color32 b) {
    // Adding 127 rounds to the nearest value and keeps 255 neutral: (200 * 255 + 127) / 255 is
    // 200, and 128 times 128 gives 64.
    const auto channel = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

/// Changes with the texture, the material, and any texture that the material holds, as far as what they draw changes.
std::uint64_t Revision(const Texture* texture, const Material* material) {
    std::uint64_t materialRevision = 0;
    if (material) {
        materialRevision = static_cast<std::uint64_t>(material->revision());
        for (const auto& [name, held] : material->textures())
            materialRevision += held ? static_cast<std::uint64_t>(held->drawnRevision()) : 0;
    }
    const auto textureRevision = static_cast<std::uint64_t>(texture ? texture->drawnRevision() : 0);
    // The texture takes the upper 32 bits and the material the lower; the mask keeps the
    // material's sum from spilling into the texture's half.
    return textureRevision << 32 | (materialRevision & 0xffff'ffff);
}

bool DrawAlike(const Material* a, const Material* b) {
    return a == b || (a && b && a->DrawsLike(*b));
}

/// Whether the material draws the graphic's own texture, where the mesh places it, in its colours as they are.
bool DrawsStraight(const Material* material) {
    if (!material)
        return true;
    const auto unscaled = [&](std::string_view name) {
        return !material->HasParameter(name) || material->GetFloat(name) == 1;
    };
    // A material with a main texture of its own does not count as straight, because the opaque
    // area describes the graphic's texture.
    const auto own = material->textures().find(Material::MAIN_TEXTURE);
    return material->shader() == "Default" && material->blend() != Material::Blend::ADDITIVE &&
           unscaled("_MainTexScaleX") && unscaled("_MainTexScaleY") &&
           (own == material->textures().end() || !own->second);
}

} // namespace

void Painter::Draw(const Mesh& mesh, Color tint, const std::shared_ptr<Texture>& texture,
                   const std::shared_ptr<Material>& material, const Rect& opaque) {
    const Color32 color = tint.WithAlpha(tint.a * m_state.alpha).ToColor32();
    if (color.a == 0 || mesh.indices.empty())
        return;
    auto& [vertices, indices] = m_list.mesh;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // BatchFor has to run before the indices are appended, because a new batch takes the current
    // index count as its start.
    DrawList::Item item{.source = m_state.source,
                        .batch = static_cast<std::uint32_t>(&BatchFor(texture, material) - m_list.batches.data()),
                        .firstVertex = base,
                        .vertexCount = static_cast<std::uint32_t>(mesh.vertices.size()),
                        .firstIndex = static_cast<std::uint32_t>(indices.size()),
                        .indexCount = static_cast<std::uint32_t>(mesh.indices.size())};
    m_list.batches[item.batch].indexCount += item.indexCount;

    const bool tinted = color != WHITE;
    Rect bounds = Rect::FromSize(m_state.localToWorld.Apply(mesh.vertices.front().position), {});
    for (const Vertex& vertex : mesh.vertices) {
        const Vec2 position = m_state.localToWorld.Apply(vertex.position);
        bounds = bounds.Including(position);
        vertices.push_back({position, vertex.uv, tinted ? Multiply(vertex.color, color) : vertex.color});
    }
    for (const std::uint32_t index : mesh.indices)
        indices.push_back(base + index);
    DrawList::Batch& batch = m_list.batches[item.batch];
    // Equal counts mean that this is the batch's first item, so there are no earlier bounds to
    // unite with.
    batch.bounds = batch.indexCount == item.indexCount ? bounds : batch.bounds.Union(bounds);
    item.bounds = bounds.Intersection(m_state.clip);
    const Affine& transform = m_state.localToWorld;
    // Needs full alpha, a material that draws straight, and no rotation or skew, since the box
    // around a turned rectangle would cover more than the rectangle hides.
    if (!opaque.empty() && color.a == 255 && transform.xAxis.y == 0 && transform.yAxis.x == 0 &&
        DrawsStraight(material.get()))
        item.opaque = transform.Apply(opaque).Intersection(item.bounds);
    m_list.items.push_back(item);
}

DrawList::Batch& Painter::BatchFor(const std::shared_ptr<Texture>& texture, const std::shared_ptr<Material>& material) {
    if (!m_list.batches.empty()) {
        DrawList::Batch& last = m_list.batches.back();
        // Only the last batch is considered, since joining an earlier one would draw the mesh
        // beneath what came in between.
        if (last.texture == texture && last.clip == m_state.clip && DrawAlike(last.material.get(), material.get()))
            return last;
    }
    m_list.batches.push_back(
        {.texture = texture,
         .material = material,
         .clip = m_state.clip,
         .firstIndex = static_cast<std::uint32_t>(m_list.mesh.indices.size()),
         .revision = Revision(texture.get(), material.get()),
         .sweep = material && !material->sweeps().empty() ? material->GetFloat(material->sweeps()) : 0});
    return m_list.batches.back();
}

} // namespace engine
