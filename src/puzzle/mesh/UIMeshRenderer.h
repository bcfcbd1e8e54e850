#pragma once

#include "engine/canvas/Graphic.h"

namespace puzzle {

/// Draws a mesh that is handed to it. Its colour and alpha multiply the vertices' own, so fading loses nothing.
class UIMeshRenderer : public engine::MeshGraphic {
public:
    const engine::Mesh& mesh() const { return m_source; }
    void SetMesh(engine::Mesh mesh, bool optimize = false);
    /// The same with one colour for every vertex.
    void SetMesh(engine::Mesh mesh, engine::Color32 color, bool optimize = false);
    /// Merges the vertices that lie in one place.
    void Optimize();

private:
    void BuildMesh(engine::Mesh& mesh) const override { mesh = m_source; }

    engine::Mesh m_source;
};

} // namespace puzzle
