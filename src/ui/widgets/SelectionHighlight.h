#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace ui {

/// Shows an object while the control it sits on is selected. Template key: "highlight".
class SelectionHighlight : public engine::Component, public engine::SelectHandler {
private:
    void Configure(engine::Properties& properties) override;
    void OnCreated() override { OnDeselect(); }
    void OnSelect() override { m_highlight->SetActive(true); }
    void OnDeselect() override { m_highlight->SetActive(false); }

    engine::Ref<engine::SceneObject> m_highlight;
};

} // namespace ui
