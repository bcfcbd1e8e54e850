#include "puzzle/mesh/UIMeshRenderer.h"

#include <utility>

namespace puzzle {

void UIMeshRenderer::SetMesh(engine::Mesh mesh) {
    m_source = std::move(mesh);
    InvalidateMesh();
}

} // namespace puzzle
