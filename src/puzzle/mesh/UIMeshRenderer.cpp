/*
 * Keeps the mesh it is given as the source for BuildMesh, and invalidates the drawn one whenever
 * that source changes.
 */
#include "puzzle/mesh/UIMeshRenderer.h"

#include "puzzle/mesh/Optimize.h"

namespace puzzle {

using namespace engine;

void UIMeshRenderer::SetMesh(Mesh mesh, bool optimize) {
    m_source = std::move(mesh);
    if (optimize)
        Optimize();
    InvalidateMesh();
}

void UIMeshRenderer::SetMesh(Mesh mesh, Color32 color, bool optimize) {
    // Alpha is replaced too, so faded vertices lose their fade.
    for (Vertex& vertex : mesh.vertices)
        vertex.color = color;
    SetMesh(std::move(mesh), optimize);
}

void UIMeshRenderer::Optimize() {
    puzzle::Optimize(m_source);
    InvalidateMesh();
}

} // namespace puzzle
