/*
 * Shows a piece with up to two child renderers, one for the picture and one for the border, and
 * builds their meshes from the stored record. Create attaches the component and runs Init, which
 * decides once which renderers exist; the other methods pass over a missing one. When the canvas
 * is resized the meshes are built again, while the renderers stay.
 */
#include "puzzle/mesh/PieceVisual.h"

#include "engine/Runtime.h"
#include "engine/canvas/Canvas.h"
#include "puzzle/mesh/BorderMesh.h"
#include "puzzle/mesh/PictureMesh.h"
#include "puzzle/mesh/UIMeshRenderer.h"

namespace puzzle {

using namespace engine;

namespace {

/// The width over which edges are smoothed, for a visual at scale 1.
constexpr float FRINGE_PIXELS = 1.3625f;

} // namespace

PieceVisual& PieceVisual::Create(SceneObject& parent, const PieceProperties& properties, const BorderStyle& border,
                                 const std::optional<Picture>& picture) {
    auto& visual = parent.CreateChild("PieceVisual").AddComponent<PieceVisual>();
    visual.Init(properties, border, picture);
    return visual;
}

void PieceVisual::Init(const PieceProperties& properties, const BorderStyle& border,
                       const std::optional<Picture>& picture) {
    m_properties = properties;
    m_border = border;
    if (picture) {
        m_boardSize = picture->boardSize;
        m_image = picture->image;
        m_hexRenderer = object().CreateChild("Hex").AddComponent<UIMeshRenderer>();
        // The renderer has to exist by now, because both setters do nothing without it.
        SetTexture(picture->texture);
        SetMaterial(picture->material);
    }
    if (border.type != Border::NONE)
        m_borderRenderer = object().CreateChild("Border").AddComponent<UIMeshRenderer>();
    BuildMeshes();
    // The fringe is fixed in pixels, so its width in canvas units changes with the canvas scale.
    Listen(runtime().canvas().OnResized, [this] { BuildMeshes(); });
}

void PieceVisual::BuildMeshes() {
    // At 2 pixels per unit this is 0.68 units.
    const float fringe = FRINGE_PIXELS / runtime().canvas().pixelsPerUnit();
    if (m_hexRenderer)
        m_hexRenderer->SetMesh(BuildPictureMesh(m_properties, m_boardSize, m_image, fringe));
    // The border is optimized because its strips are built one by one and repeat the corners they
    // share. The picture mesh is passed on as it was built.
    if (m_borderRenderer)
        m_borderRenderer->SetMesh(BuildBorderMesh(m_properties, m_border, fringe), true);
}

// Tells nothing about a visual that has only a border: it stays 0 whatever SetAlpha was given, so
// read borderAlpha there.
float PieceVisual::alpha() const {
    return m_hexRenderer ? m_hexRenderer->alpha() : 0;
}

void PieceVisual::SetAlpha(float alpha) {
    if (m_hexRenderer)
        m_hexRenderer->SetAlpha(alpha);
    // Overwrites an alpha that was given to the border alone; to keep the two different, call
    // SetBorderAlpha afterwards.
    SetBorderAlpha(alpha);
}

float PieceVisual::borderAlpha() const {
    return m_borderRenderer ? m_borderRenderer->alpha() : 0;
}

void PieceVisual::SetBorderAlpha(float alpha) {
    if (m_borderRenderer)
        m_borderRenderer->SetAlpha(alpha);
}

void PieceVisual::SetColor(Color color) {
    if (m_hexRenderer)
        m_hexRenderer->SetColor(color);
}

void PieceVisual::SetTexture(std::shared_ptr<Texture> texture) {
    if (m_hexRenderer)
        m_hexRenderer->SetTexture(std::move(texture));
}

void PieceVisual::SetMaterial(std::shared_ptr<Material> material) {
    if (m_hexRenderer)
        m_hexRenderer->SetMaterial(std::move(material));
}

std::shared_ptr<Material> PieceVisual::material() const {
    return m_hexRenderer ? m_hexRenderer->material() : nullptr;
}

} // namespace puzzle
