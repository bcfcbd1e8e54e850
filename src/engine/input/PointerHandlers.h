#pragma once

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

enum class PointerButton { PRIMARY, SECONDARY, MIDDLE };

/// What a mouse or a finger did, in world units.
struct PointerEvent {
    Vec2 position;
    /// Since the pointer's previous event.
    Vec2 delta;
    Vec2 pressPosition;
    /// Wheel notches; positive is up or to the right.
    Vec2 scroll;
    PointerButton button = PointerButton::PRIMARY;
    bool dragging = false;
    /// The touchable object under the pointer, if any.
    SceneObject* hit = nullptr;
};

// A component hears the pointer by also deriving from these. An event goes to the nearest object, from the touchable
// one that was hit upwards, that has a running handler of its kind, and there to every such handler.

/// Hears presses and clicks.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down: on release wherever that is, when a drag takes the press over, or when input is cancelled.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up, when released over the object that was pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// Hears a press that moves.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// When false, the drag begins with the first movement.
    virtual bool usesDragThreshold() const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// Hears the pointer come and go. Unlike the others, these events reach every object from the hit one upwards.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// Hears the wheel.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent&) = 0;
};

/// A control is selected from a press on it until a press elsewhere.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

/// Narrows a touchable object's rectangle to a shape.
class HitShape {
public:
    virtual ~HitShape() = default;
    virtual bool Contains(Vec2 localPoint) const = 0;
};

} // namespace engine
