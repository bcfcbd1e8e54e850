#pragma once

#include "engine/canvas/Graphic.h"

namespace engine {

/// Draws a part of a texture over its rectangle.
/// Template keys: "texture", "uvRect", "repeat", "cornerRadius", and "cover" to crop rather than distort the picture.
class RawImage : public MeshGraphic {
public:
    const Rect& uvRect() const { return m_uvRect; }
    void SetUVRect(const Rect& uvRect);

protected:
    void Configure(Properties& properties) override;
    void BuildMesh(Mesh& mesh) const override;

private:
    Rect m_uvRect{{0, 0}, {1, 1}};
    float m_cornerRadius = 0;
    bool m_cover = false;
};

} // namespace engine
