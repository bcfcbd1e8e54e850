#include "engine/render/Damage.h"

#include "engine/render/Material.h"
#include "engine/render/TextureUploader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>

namespace engine {

namespace {

/// How far to look ahead for an item that others came before. Beyond it, the items in between count as changed.
constexpr std::size_t LOOKAHEAD = 16;
/// Up to this, the shaders would not sample a halved copy anyway.
constexpr float MAX_TEXELS_PER_PIXEL = 1.8f;
/// How far beyond the swept edges of a fan its pixels may change: the pixel over which an edge fades, and the
/// renderer's rounding.
constexpr float SWEEP_MARGIN_PIXELS = 0.75f;
/// A fan that turned further than this, in radians, is drawn again whole, which is then as quick.
constexpr float MAX_SWEEP = 0.15f;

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

/// How far the effect of a material that sweeps across the batch, such as a shine, went from the one to the other.
float EffectMotion(const DrawList::Batch& a, const DrawList::Batch& b) {
    if (!b.material || b.material != a.material || b.material->sweeps().empty())
        return 0;
    return std::abs(b.sweep - a.sweep) * glm::length(b.bounds.size());
}

/// Where the item is the fan that the renderer draws itself in both lists (see `FindFan`) and did no more than turn,
/// adds to the later list the triangles that the edges of its rays swept over, and gives how far their tips went; else
/// none.
std::optional<float> Sweep(const DrawList& before, const DrawList::Item& a, const std::optional<Fan>& was,
                           DrawList& after, const DrawList::Item& b, const std::optional<Fan>& is) {
    if (!was || !is || was->batch != a.batch || is->batch != b.batch)
        return std::nullopt;
    const DrawList::Batch& from = before.batches[a.batch];
    const DrawList::Batch& to = after.batches[b.batch];
    if (was->centre != is->centre || was->radius != is->radius || was->color != is->color ||
        was->region != is->region || from.material != to.material || from.texture != to.texture ||
        from.revision != to.revision || from.clip != to.clip)
        return std::nullopt;
    const float sector = 2 * PI / static_cast<float>(is->rays);
    const float turn = std::remainder(is->angle - was->angle, sector);
    if (std::abs(turn) > MAX_SWEEP)
        return std::nullopt;

    // Each edge sweeps a thin wedge from the centre, which one long triangle holds with the margin all round: one,
    // since a software renderer would fill the blocks of pixels along the diagonal of two twice.
    const float pixelsPerUnit = static_cast<float>(after.pixelSize.x) / after.view.width();
    const Vec2 centre = after.view.min + is->centre / pixelsPerUnit;
    const float margin = SWEEP_MARGIN_PIXELS / pixelsPerUnit;
    const float length = is->radius / pixelsPerUnit + margin;
    const float behind = length / 2;
    // Wide enough for the margin at the centre and for the wedge and the margin at its far end.
    const float halfWidth =
        std::max(margin * (length + behind) / behind, length * std::tan(std::abs(turn) / 2) + margin);
    for (int ray = 0; ray < is->rays; ++ray) {
        for (const float side : {-0.5f, 0.5f}) {
            const float middle = was->angle + static_cast<float>(ray) * sector + side * is->width + turn / 2;
            const Vec2 along(std::cos(middle), std::sin(middle));
            const Vec2 across(-along.y, along.x);
            after.swept.insert(after.swept.end(),
                               {centre - behind * along, centre + length * along + halfWidth * across,
                                centre + length * along - halfWidth * across});
            after.sweptArea += (length + behind) * halfWidth;
        }
    }
    return std::abs(turn) * is->radius / pixelsPerUnit;
}

} // namespace

DrawList::Damage FindDamage(const DrawList& before, DrawList& after) {
    DrawList::Damage damage;
    const auto add = [&](const Rect& bounds) { damage.Add(bounds.Intersection(after.view)); };
    const auto& old = before.items;
    std::size_t i = 0;
    after.motion = 0;
    after.swept.clear();
    after.sweptArea = 0;
    const auto fanBefore = FindFan(before);
    const auto fan = FindFan(after);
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
            if (const auto tips = Sweep(before, old[i], fanBefore, after, item, fan)) {
                after.motion = std::max(after.motion, *tips);
                item.shownSmall = IsShownSmall(after, item);
                item.earlier = DrawList::Item::NONE;
                ++i;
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
                after.motion =
                    std::max(after.motion, EffectMotion(before.batches[old[i].batch], after.batches[item.batch]));
                item.shownSmall = IsShownSmall(after, item);
                item.earlier = DrawList::Item::NONE;
                ++i;
                continue;
            }
            after.motion = std::max({after.motion, Motion(before, old[i], after, item),
                                     EffectMotion(before.batches[old[i].batch], after.batches[item.batch])});
            add(old[i++].bounds);
        }
        add(item.bounds);
        item.shownSmall = IsShownSmall(after, item);
        item.earlier = DrawList::Item::NONE;
    }
    for (; i < old.size(); ++i)
        add(old[i].bounds);
    after.sweptBounds = {};
    if (!after.swept.empty()) {
        after.sweptBounds = Rect::FromSize(after.swept.front(), {});
        for (const Vec2& corner : after.swept)
            after.sweptBounds = after.sweptBounds.Including(corner);
        after.sweptBounds = after.sweptBounds.Intersection(after.view);
    }

    // Each item is drawn from the halved copies or not by itself, so one that stayed is drawn as it was.
    for (DrawList::Batch& batch : after.batches)
        batch.shownSmall = false;
    for (const DrawList::Item& item : after.items)
        after.batches[item.batch].shownSmall |= item.shownSmall;
    return damage;
}

} // namespace engine
