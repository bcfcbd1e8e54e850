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

/// Whether the items, of as many indices, join their vertices into triangles alike.
bool SameTriangles(const DrawList& before, const DrawList::Item& a, const DrawList& after, const DrawList::Item& b) {
    const auto beforeIndices = before.mesh.indices.begin() + a.firstIndex;
    return std::equal(beforeIndices, beforeIndices + a.indexCount, after.mesh.indices.begin() + b.firstIndex,
                      [&](std::uint32_t x, std::uint32_t y) { return x - a.firstVertex == y - b.firstVertex; });
}

bool SameItem(const DrawList& before, const DrawList::Item& a, const DrawList& after, const DrawList::Item& b) {
    if (a.vertexCount != b.vertexCount || a.indexCount != b.indexCount || a.bounds != b.bounds ||
        !DrawAlike(before.batches[a.batch], after.batches[b.batch]))
        return false;
    // Byte by byte, which is quicker and at worst takes -0 for a change.
    static_assert(sizeof(Vertex) == 2 * sizeof(Vec2) + sizeof(Color32), "vertices have no padding");
    return std::memcmp(&before.mesh.vertices[a.firstVertex], &after.mesh.vertices[b.firstVertex],
                       a.vertexCount * sizeof(Vertex)) == 0 &&
           SameTriangles(before, a, after, b);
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

/// Up to this many triangles, an item that stayed where it was is damaged triangle by triangle.
constexpr std::uint32_t MAX_TRIANGLES_APART = 32;

/// Whether the item has the same triangles in the same places, whatever their colours, texture or material.
bool SamePlace(const DrawList& before, const DrawList::Item& a, const DrawList& after, const DrawList::Item& b) {
    if (a.vertexCount != b.vertexCount || a.indexCount != b.indexCount || a.bounds != b.bounds)
        return false;
    for (std::uint32_t i = 0; i < a.vertexCount; ++i) {
        if (before.mesh.vertices[a.firstVertex + i].position != after.mesh.vertices[b.firstVertex + i].position)
            return false;
    }
    return SameTriangles(before, a, after, b);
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
            // Whatever changed only in colour, texture or material changed only within its triangles. So a frame that
            // glows, whose middle is empty, is drawn again along its sides alone.
            if (item.indexCount / 3 <= MAX_TRIANGLES_APART && SamePlace(before, old[i], after, item)) {
                const auto indices = std::span(after.mesh.indices).subspan(item.firstIndex, item.indexCount);
                for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
                    const Vec2 a = after.mesh.vertices[indices[corner]].position;
                    Rect triangle{a, a};
                    for (std::size_t next = 1; next < 3; ++next)
                        triangle = triangle.Including(after.mesh.vertices[indices[corner + next]].position);
                    add(triangle.Intersection(item.bounds));
                }
                item.shownSmall = IsShownSmall(after, item);
                item.earlier = DrawList::Item::NONE;
                ++i;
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

    // A batch is shown small as a whole, so an item that stayed may still be drawn otherwise.
    for (DrawList::Batch& batch : after.batches)
        batch.shownSmall = false;
    for (const DrawList::Item& item : after.items)
        after.batches[item.batch].shownSmall |= item.shownSmall;
    for (const DrawList::Item& item : after.items) {
        if (item.earlier == DrawList::Item::NONE)
            continue;
        const DrawList::Item& earlier = old[item.earlier];
        if (before.batches[earlier.batch].shownSmall != after.batches[item.batch].shownSmall) {
            add(earlier.bounds);
            add(item.bounds);
        }
    }
    return damage;
}

} // namespace engine
