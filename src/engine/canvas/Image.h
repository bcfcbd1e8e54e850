#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Texture.h"

#include <array>
#include <string_view>
#include <utility>

namespace engine {

/// Draws a sprite over its rectangle, nine-sliced when the sprite has a border; without a sprite, a plain colour.
/// An object whose template gives it no size takes the sprite's.
/// Template keys: "sprite", "preserveAspect", "borderScale", "fillCenter".
class Image : public MeshGraphic {
public:
    const Sprite* sprite() const { return m_sprite; }
    void SetSprite(const Sprite* sprite);
    /// Throws for an unknown name.
    void SetSprite(std::string_view name);
    bool sliced() const { return m_sprite && m_sprite->border != Insets{}; }
    /// Gives the object the sprite's natural size.
    void SetNativeSize();

protected:
    void Configure(Properties& properties) override;
    void BuildMesh(Mesh& mesh) const override;
    Rect OpaqueArea() const override;

private:
    void BuildSlices(Mesh& mesh) const;
    /// Where an unsliced sprite is drawn.
    Rect Placed() const;
    /// Where a nine-sliced sprite is cut along each axis, and where its texture is.
    std::pair<std::array<Vec2, 4>, std::array<Vec2, 4>> Cuts() const;

    const Sprite* m_sprite = nullptr;
    float m_borderScale = 1;
    bool m_preserveAspect = false;
    bool m_fillCenter = true;
};

} // namespace engine
