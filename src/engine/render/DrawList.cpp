#include "engine/render/DrawList.h"

#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>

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
    const auto parts = std::span(m_parts).first(m_count);
    auto joined =
        std::ranges::find_if(parts, [&](const Rect& part) { return part.Overlaps(rect) || Abut(part, rect); });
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

namespace {

/// So fine that a fan that only turns keeps its centre and radius, although its vertices differ by a rounding error
/// from frame to frame.
constexpr float FAN_GRID = 64;
/// How far a square may be from square, as a share of its side.
constexpr float SQUARE_TOLERANCE = 1e-3f;

float OnFanGrid(float pixels) {
    return std::round(pixels * FAN_GRID) / FAN_GRID;
}

} // namespace

std::optional<Fan> FanOf(const DrawList& list, const DrawList::Item& item) {
    const DrawList::Batch& batch = list.batches[item.batch];
    if (!batch.material || !batch.material->fan() || item.vertexCount != 4 || item.indexCount != 6 ||
        batch.indexCount != item.indexCount)
        return std::nullopt;
    // A square of one colour, from its bottom left corner anticlockwise, as an image draws it.
    const auto corners = std::span(list.mesh.vertices).subspan(item.firstVertex, 4);
    const Vec2 across = corners[1].position - corners[0].position;
    const Vec2 up = corners[3].position - corners[0].position;
    const float side = glm::length(across);
    if (side <= 0 || std::abs(glm::length(up) - side) > SQUARE_TOLERANCE * side ||
        std::abs(glm::dot(across, up)) > SQUARE_TOLERANCE * side * side ||
        std::ranges::any_of(corners, [&](const Vertex& corner) { return corner.color != corners[0].color; }))
        return std::nullopt;

    const float pixelsPerUnit = static_cast<float>(list.pixelSize.x) / list.view.width();
    const Vec2 centre = (corners[0].position + corners[2].position - 2.0f * list.view.min) * (pixelsPerUnit / 2);
    Fan fan{.batch = item.batch,
            .centre = {OnFanGrid(centre.x), OnFanGrid(centre.y)},
            .radius = OnFanGrid(side * pixelsPerUnit / 2),
            .angle = std::atan2(across.y, across.x),
            .width = batch.material->fan()->width,
            .rays = batch.material->fan()->rays,
            .color = corners[0].color};
    fan.region = Rect::FromCenter(list.view.min + fan.centre / pixelsPerUnit, Vec2(2 * fan.radius / pixelsPerUnit))
                     .Intersection(batch.clip)
                     .Intersection(list.view);
    if (fan.region.empty())
        return std::nullopt;
    return fan;
}

std::optional<Fan> FindFan(const DrawList& list) {
    std::optional<Fan> largest;
    for (const DrawList::Item& item : list.items) {
        if (auto fan = FanOf(list, item); fan && (!largest || fan->radius > largest->radius))
            largest = fan;
    }
    return largest;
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
