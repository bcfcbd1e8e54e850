#include "engine/render/Damage.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

namespace {

/// How far to look ahead for an item that others came before. Beyond it, the items in between count as changed.
constexpr std::size_t LOOKAHEAD = 16;

/// Whether the batches would draw the same triangles alike. A shader may place its effect in the bounds of the whole
/// batch, so those matter too, except on a picture.
bool DrawAlike(const DrawList::Batch& a, const DrawList::Batch& b) {
    if (a.texture != b.texture || a.material != b.material || a.revision != b.revision || a.clip != b.clip ||
        a.shownSmall != b.shownSmall)
        return false;
    const Texture* texture = MainTexture(b);
    if (texture && texture->content() == Texture::Content::PICTURE)
        return true;
    return a.bounds == b.bounds;
}

bool SameItem(const DrawList& before, const DrawList::Item& a, const DrawList& after, const DrawList::Item& b) {
    if (a.vertexCount != b.vertexCount || a.indexCount != b.indexCount || a.bounds != b.bounds ||
        !DrawAlike(before.batches[a.batch], after.batches[b.batch]))
        return false;
    const auto beforeVertices = before.mesh.vertices.begin() + a.firstVertex;
    if (!std::equal(beforeVertices, beforeVertices + a.vertexCount, after.mesh.vertices.begin() + b.firstVertex))
        return false;
    const auto beforeIndices = before.mesh.indices.begin() + a.firstIndex;
    return std::equal(beforeIndices, beforeIndices + a.indexCount, after.mesh.indices.begin() + b.firstIndex,
                      [&](std::uint32_t x, std::uint32_t y) { return x - a.firstVertex == y - b.firstVertex; });
}

} // namespace

Rect FindDamage(const DrawList& before, const DrawList& after) {
    Rect damage;
    const auto add = [&](const Rect& bounds) {
        if (bounds.empty())
            return;
        damage = damage.empty() ? bounds : damage.Union(bounds);
    };
    const auto& old = before.items;
    std::size_t i = 0;
    for (const DrawList::Item& item : after.items) {
        // Items keep their order, so one that others now come before or after is found a little further on.
        const std::size_t end = std::min(old.size(), i + LOOKAHEAD);
        const auto match =
            std::find_if(old.begin() + static_cast<std::ptrdiff_t>(i), old.begin() + static_cast<std::ptrdiff_t>(end),
                         [&](const DrawList::Item& candidate) { return candidate.source == item.source; });
        if (match == old.begin() + static_cast<std::ptrdiff_t>(end)) {
            add(item.bounds);
            continue;
        }
        for (; &old[i] != &*match; ++i)
            add(old[i].bounds);
        if (!SameItem(before, old[i], after, item)) {
            add(old[i].bounds);
            add(item.bounds);
        }
        ++i;
    }
    for (; i < old.size(); ++i)
        add(old[i].bounds);
    return damage.Intersection(after.view);
}

} // namespace engine
