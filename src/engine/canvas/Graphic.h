#pragma once

#include "engine/canvas/Painter.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

/// The base of everything that draws. An object has at most one.
/// Template keys: "color", "material".
class Graphic : public Component {
public:
    Color color() const { return m_color; }
    void SetColor(Color color);
    float alpha() const { return m_color.a; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha) { SetColor(m_color.WithAlpha(Clamp01(alpha))); }

    /// None stands for the default material.
    const std::shared_ptr<Material>& material() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material);

    /// Called for every frame that is built, unless the graphic is fully transparent.
    virtual void Draw(Painter& painter) = 0;

protected:
    void Configure(Properties& properties) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Color m_color;
    std::shared_ptr<Material> m_material;
};

/// A graphic that is one mesh with one texture. The mesh is kept until it is invalidated or the rectangle changes.
class MeshGraphic : public Graphic {
public:
    /// None draws plain colours.
    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture> texture);

    void Draw(Painter& painter) override;

protected:
    /// Fills an empty mesh, in the object's own space. The graphic's colour is applied when it is drawn.
    virtual void BuildMesh(Mesh& mesh) const = 0;
    /// The part of the mesh, in the object's own space, where its texture is fully opaque, or none.
    virtual Rect OpaqueArea() const { return {}; }
    void InvalidateMesh();
    void OnRectChanged() override { InvalidateMesh(); }

private:
    std::shared_ptr<Texture> m_texture;
    Mesh m_mesh;
    Rect m_bounds;
    Rect m_opaque;
    bool m_meshStale = true;
};

} // namespace engine
