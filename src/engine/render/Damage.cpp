#include "engine/render/Damage.h"

#include "engine/render/Material.h"
#include "engine/render/TextureUploader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

namespace engine {

namespace {

/// How far to look ahead for an item that others came before. Beyond it, the items in between count as changed.
constexpr std::size_t LOOKAHEAD = 16;
/// Up to this, the shaders would not sample a halved copy anyway.
constexpr float MAX_TEXELS_PER_PIXEL = 1.8f;

/// Whether the batches would draw the same triangles alike. A shader may place its effect in the bounds of the whole
/// batch, so those matter too where it does, except on a picture.
bool DrawAlike(const DrawList::Batch& a, const DrawList::Batch& b) {
    if (a.texture != b.texture || a.material != b.material || a.revision != b.revision || a.clip != b.clip)
        return false;
    const Texture* texture = MainTexture(b);
    if ((texture && texture->content() == Texture::Content::PICTURE) || !b.material || !b.material->placesInBounds())
        return true;
    return a.bounds == b.bounds;
}

bool SameItem(const DrawList& before, const DrawList::Item& a, const DrawList& after, const DrawList::Item& b) {
    if (a.vertexCount != b.vertexCount || a.indexCount != b.indexCount || a.bounds != b.bounds ||
        !DrawAlike(before.batches[a.batch], after.batches[b.batch]))
        return false;
    // Byte by byte, which is quicker and at worst takes -0 for a change.
    static_assert(sizeof(Vertex) == 2 * sizeof(Vec2) + sizeof(Color32), "vertices have no padding");
    if (std::memcmp(&before.mesh.vertices[a.firstVertex], &after.mesh.vertices[b.firstVertex],
                    a.vertexCount * sizeof(Vertex)) != 0)
        return false;
    const auto beforeIndices = before.mesh.indices.begin() + a.firstIndex;
    return std::equal(beforeIndices, beforeIndices + a.indexCount, after.mesh.indices.begin() + b.firstIndex,
                      [&](std::uint32_t x, std::uint32_t y) { return x - a.firstVertex == y - b.firstVertex; });
}

/// Whether an edge of the item's triangles has more texels than pixels, by some factor. Glyphs have no halved copies.
bool IsShownSmall(const DrawList& list, const DrawList::Item& item) {
    const DrawList::Batch& batch = list.batches[item.batch];
    const Texture* texture = MainTexture(batch);
    if (!texture || texture->content() == Texture::Content::GLYPHS)
        return false;
    const float pixelsPerUnit = static_cast<float>(list.pixelSize.x) / list.view.width();
    const Vec2 scale =
        batch.material ? Vec2(batch.material->GetFloat("_MainTexScaleX"), batch.material->GetFloat("_MainTexScaleY"))
                       : Vec2(1);
    const bool halved = TextureUploader::KeepsAtHalfSize(*texture, pixelsPerUnit);
    const Vec2 texelsPerUV = Vec2(texture->size()) * (halved ? 0.5f : 1.0f) * scale;

    // The lengths are compared squared.
    const float factor = MAX_TEXELS_PER_PIXEL * MAX_TEXELS_PER_PIXEL * pixelsPerUnit * pixelsPerUnit;
    const auto indices = std::span(list.mesh.indices).subspan(item.firstIndex, item.indexCount);
    for (std::size_t i = 1; i < indices.size(); ++i) {
        if (i % 3 == 0)
            continue;
        const Vertex& from = list.mesh.vertices[indices[i - 1]];
        const Vertex& to = list.mesh.vertices[indices[i]];
        const Vec2 texels = (to.uv - from.uv) * texelsPerUV;
        const Vec2 world = to.position - from.position;
        if (glm::dot(texels, texels) > factor * glm::dot(world, world))
            return true;
    }
    return false;
}

/// How far the vertices of an item went, when it has as many as before.
float Motion(const DrawList& before, const DrawList::Item& a, const DrawList& after, const DrawList::Item& b) {
    if (a.vertexCount != b.vertexCount)
        return 0;
    float farthest = 0;
    for (std::uint32_t i = 0; i < a.vertexCount; ++i) {
        const Vec2 step =
            after.mesh.vertices[b.firstVertex + i].position - before.mesh.vertices[a.firstVertex + i].position;
        farthest = std::max(farthest, glm::dot(step, step));
    }
    return std::sqrt(farthest);
}

} // namespace

DrawList::Damage FindDamage(const DrawList& before, DrawList& after) {
    DrawList::Damage damage;
    const auto add = [&](const Rect& bounds) { damage.Add(bounds.Intersection(after.view)); };
    const auto& old = before.items;
    std::size_t i = 0;
    after.motion = 0;
    for (DrawList::Item& item : after.items) {
        // Items keep their order, so one that others now come before or after is found a little further on.
        const std::size_t end = std::min(old.size(), i + LOOKAHEAD);
        const auto match =
            std::find_if(old.begin() + static_cast<std::ptrdiff_t>(i), old.begin() + static_cast<std::ptrdiff_t>(end),
                         [&](const DrawList::Item& candidate) { return candidate.source == item.source; });
        if (match != old.begin() + static_cast<std::ptrdiff_t>(end)) {
            for (; &old[i] != &*match; ++i)
                add(old[i].bounds);
            if (SameItem(before, old[i], after, item)) {
                item.shownSmall = old[i].shownSmall;
                item.earlier = static_cast<std::uint32_t>(i++);
                continue;
            }
            after.motion = std::max(after.motion, Motion(before, old[i], after, item));
            add(old[i++].bounds);
        }
        add(item.bounds);
        item.shownSmall = IsShownSmall(after, item);
        item.earlier = DrawList::Item::NONE;
    }
    for (; i < old.size(); ++i)
        add(old[i].bounds);

    // Each item is drawn from the halved copies or not by itself, so one that stayed is drawn as it was.
    for (DrawList::Batch& batch : after.batches)
        batch.shownSmall = false;
    for (const DrawList::Item& item : after.items)
        after.batches[item.batch].shownSmall |= item.shownSmall;
    return damage;
}

} // namespace engine
