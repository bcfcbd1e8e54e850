#pragma once

#include "engine/scene/Component.h"
#include "puzzle/records/PieceProperties.h"

namespace puzzle {

/// The outline that marks one piece's home in the palette.
class PaletteSlot : public engine::Component {
public:
    static PaletteSlot& Create(int index, engine::SceneObject& parent, const PieceProperties& properties,
                               engine::Vec2i gridSize);

private:
    static constexpr std::string_view PREFAB_PATH = "Prefabs/Game/PaletteSlot";

    void Init(int index, const PieceProperties& properties, engine::Vec2i gridSize);
    void OnEnabled() override;
    void Turn(int rotation);

    int m_index = 0;
};

} // namespace puzzle
