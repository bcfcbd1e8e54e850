#pragma once

#include "engine/scene/Component.h"

namespace ui {

/// Keeps its rectangle spanning two marker objects. Template keys: "topLeft", "bottomRight".
class ResizeToLocators : public engine::Component {
private:
    void Configure(engine::Properties& properties) override;
    void Update(const engine::FrameTime& time) override;

    engine::Ref<engine::SceneObject> m_topLeft;
    engine::Ref<engine::SceneObject> m_bottomRight;
};

} // namespace ui
