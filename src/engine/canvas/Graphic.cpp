/*
 * Registers a graphic as its object's one while enabled, and keeps the mesh of a MeshGraphic
 * between frames. A new texture or rectangle only sets a stale flag and marks the object; the next
 * Draw rebuilds mesh, bounds and opaque area together. Colour and material stay outside the mesh,
 * so changing them needs no rebuild.
 */
#include "engine/canvas/Graphic.h"

#include "engine/templates/Properties.h"

#include <stdexcept>

namespace engine {

void Graphic::SetColor(Color color) {
    if (std::exchange(m_color, color) != color)
        object().MarkChanged();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    m_material = std::move(material);
    object().MarkChanged();
}

void Graphic::Configure(Properties& properties) {
    if (object().GetComponent<Graphic>() != this)
        throw std::runtime_error("the object already has a graphic");
    properties.Read("color", m_color);
    properties.Read("material", m_material);
}

void Graphic::OnEnabled() {
    object().canvasParts().graphic = this;
    object().MarkChanged();
}

void Graphic::OnDisabled() {
    object().canvasParts().graphic = nullptr;
    object().MarkChanged();
}

void MeshGraphic::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture == m_texture)
        return;
    m_texture = std::move(texture);
    InvalidateMesh();
}

void MeshGraphic::Draw(Painter& painter) {
    if (std::exchange(m_meshStale, false)) {
        m_mesh.Clear();
        BuildMesh(m_mesh);
        m_bounds = m_mesh.Bounds();
        // Asked only for a mesh with indices, so an override need not answer for an empty one.
        m_opaque = m_mesh.indices.empty() ? Rect() : OpaqueArea();
    }
    if (painter.IsVisible(m_bounds))
        painter.Draw(m_mesh, color(), m_texture, material(), m_opaque);
}

void MeshGraphic::InvalidateMesh() {
    m_meshStale = true;
    object().MarkChanged();
}

} // namespace engine
