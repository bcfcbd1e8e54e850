#pragma once

#include "engine/scene/Component.h"
#include "puzzle/mesh/BorderStyle.h"
#include "puzzle/records/ImageProperties.h"
#include "puzzle/records/PieceProperties.h"

#include <memory>
#include <optional>

namespace engine {
class Material;
class Texture;
} // namespace engine

namespace puzzle {

class UIMeshRenderer;

/// Draws the cells of a piece record: their part of a picture, and a band along their outline.
/// The centre of the record's first cell is the object's origin.
class PieceVisual : public engine::Component {
public:
    using Border = BorderStyle::Type;

    /// A picture and where it lies over a board.
    struct Picture {
        engine::Vec2i boardSize;
        ImageProperties image;
        /// None draws plain white.
        std::shared_ptr<engine::Texture> texture;
        /// None stands for the default material.
        std::shared_ptr<engine::Material> material;
    };

    /// Makes the child "PieceVisual" of `parent`. Without a picture only the border is drawn.
    static PieceVisual& Create(engine::SceneObject& parent, const PieceProperties& properties,
                               const BorderStyle& border, const std::optional<Picture>& picture = {});

    /// Of the picture; 0 without one.
    float alpha() const;
    /// Fades the picture and the border.
    void SetAlpha(float alpha);
    float borderAlpha() const;
    void SetBorderAlpha(float alpha);

    /// These change the picture only, and nothing when there is none.
    void SetColor(engine::Color color);
    void SetTexture(std::shared_ptr<engine::Texture> texture);
    void SetMaterial(std::shared_ptr<engine::Material> material);
    std::shared_ptr<engine::Material> material() const;

private:
    void Init(const PieceProperties& properties, const BorderStyle& border, const std::optional<Picture>& picture);
    void BuildMeshes();

    PieceProperties m_properties;
    BorderStyle m_border;
    engine::Vec2i m_boardSize;
    ImageProperties m_image;
    engine::Ref<UIMeshRenderer> m_hexRenderer;
    engine::Ref<UIMeshRenderer> m_borderRenderer;
};

} // namespace puzzle
