#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <functional>

namespace authoring {

/// Something to take hold of in the picture editor: says where the primary pointer would drag its object's origin.
class ImageEditorHandle : public engine::Component, public engine::DragHandler {
public:
    /// With a world position.
    std::function<void(engine::Vec2)> onDrag;

    bool interactable() const { return object().touchable(); }
    void SetInteractable(bool interactable) { object().SetTouchable(interactable); }

private:
    /// Placing a picture takes smaller movements than the threshold that suits a finger.
    bool usesDragThreshold() const override { return false; }
    void OnBeginDrag(const engine::PointerEvent& event) override {
        m_dragOffset = event.pressPosition - object().worldPosition();
    }
    void OnDrag(const engine::PointerEvent& event) override {
        if (event.button == engine::PointerButton::PRIMARY && interactable() && onDrag)
            onDrag(event.position - m_dragOffset);
    }

    engine::Vec2 m_dragOffset;
};

} // namespace authoring
