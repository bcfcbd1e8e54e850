/*
 * Turns a sprite and a rectangle into one quad or up to nine, and reports which part of them is
 * opaque. BuildSlices and OpaqueArea both read the positions from Cuts, as the single quad and its
 * opaque area both use Placed, so the hidden area agrees with what is drawn. Cuts reads the sprite
 * unchecked, so it may be called only when sliced() holds.
 */
#include "engine/canvas/Image.h"

#include "engine/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Properties.h"

#include <array>

namespace engine {

void Image::SetSprite(const Sprite* sprite) {
    if (std::exchange(m_sprite, sprite) == sprite)
        return;
    SetTexture(sprite ? sprite->texture : nullptr);
    // Two sprites can share a texture, in which case SetTexture returns early while the mesh still
    // holds the old sprite's uv.
    InvalidateMesh();
}

void Image::SetSprite(std::string_view name) {
    SetSprite(&runtime().resources().GetSprite(name));
}

void Image::SetNativeSize() {
    if (m_sprite)
        object().SetSize(m_sprite->size);
}

void Image::Configure(Properties& properties) {
    MeshGraphic::Configure(properties);
    if (const Sprite* sprite = nullptr; properties.Read("sprite", sprite))
        SetSprite(sprite);
    properties.Read("preserveAspect", m_preserveAspect);
    properties.Read("borderScale", m_borderScale);
    properties.Read("fillCenter", m_fillCenter);

    const Placement& placement = object().placement();
    // With both anchors at one point the size is sizeDelta alone, so zero means that the template
    // gave none.
    if (placement.sizeDelta == Vec2(0) && placement.anchorMin == placement.anchorMax)
        SetNativeSize();
}

Rect Image::Placed() const {
    Rect rect = object().rect();
    if (m_sprite && m_preserveAspect) {
        const Vec2 room = rect.size() / m_sprite->size;
        // The smaller ratio fits both axes: a 50 by 50 sprite in 200 by 100 has room (4, 2) and is
        // drawn 100 by 100 in the centre.
        rect = Rect::FromCenter(rect.center(), m_sprite->size * std::min(room.x, room.y));
    }
    return rect;
}

std::pair<std::array<Vec2, 4>, std::array<Vec2, 4>> Image::Cuts() const {
    const Rect rect = object().rect();
    const Insets& border = m_sprite->border;
    // With left and right borders of 40 in a rectangle 60 wide, the scale is min(1, 60 / 80) =
    // 0.75, so each takes 30 and the middle column is empty. The texture cuts are not squeezed.
    const Vec2 before(border.left, border.bottom);
    const Vec2 after(border.right, border.top);
    // Borders that do not fit are squeezed, each axis by itself.
    const Vec2 scale = glm::min(Vec2(m_borderScale), rect.size() / glm::max(border.total(), 1e-3f));
    const Rect& uv = m_sprite->uv;
    const Vec2 uvPerUnit = uv.size() / m_sprite->size;
    return {{rect.min, rect.min + before * scale, rect.max - after * scale, rect.max},
            {uv.min, uv.min + before * uvPerUnit, uv.max - after * uvPerUnit, uv.max}};
}

void Image::BuildMesh(Mesh& mesh) const {
    if (object().rect().empty())
        return;
    if (sliced())
        BuildSlices(mesh);
    else
        mesh.AddQuad(Placed(), m_sprite ? m_sprite->uv : Rect{{0, 0}, {1, 1}});
}

Rect Image::OpaqueArea() const {
    if (!m_sprite)
        return Placed();
    const Rect& opaque = m_sprite->opaque;
    if (opaque.empty() || (sliced() && !m_fillCenter))
        return {};
    if (!sliced()) {
        const Rect rect = Placed();
        const Rect& uv = m_sprite->uv;
        return {rect.PointAt((opaque.min - uv.min) / uv.size()), rect.PointAt((opaque.max - uv.min) / uv.size())};
    }
    // Each axis runs through the slices by itself; a slice that takes none of the texture that way is passed over.
    const auto [cuts, uvCuts] = Cuts();
    // Maps a texture coordinate to a position. With texture cuts 0, 0.1, 0.9, 1 and positions 0,
    // 10, 190, 200, u = 0.5 lies halfway through the middle slice and gives 100. A u before the
    // first cut is held to it.
    const auto place = [&](float u, int axis) {
        for (std::size_t slice = 0; slice < 3; ++slice) {
            const float from = uvCuts[slice][axis];
            const float to = uvCuts[slice + 1][axis];
            if (u <= to && to > from) {
                const float share = (std::max(u, from) - from) / (to - from);
                return glm::mix(cuts[slice][axis], cuts[slice + 1][axis], share);
            }
        }
        return cuts[3][axis];
    };
    return {{place(opaque.min.x, 0), place(opaque.min.y, 1)}, {place(opaque.max.x, 0), place(opaque.max.y, 1)}};
}

void Image::BuildSlices(Mesh& mesh) const {
    const auto [cuts, uvCuts] = Cuts();

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& at) {
                return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            if (!cell(cuts).empty() && (m_fillCenter || row != 1 || column != 1))
                mesh.AddQuad(cell(cuts), cell(uvCuts));
        }
    }
}

} // namespace engine
