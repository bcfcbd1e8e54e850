#pragma once

#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"

#include <vector>

namespace engine {

class Canvas;

/// Turns raw pointer movement into presses, clicks, drags and hovering on the objects under it.
class PointerRouter {
public:
    static constexpr int MOUSE = 0;
    /// How far, in world units, a press may wander before it becomes a drag.
    static constexpr float DEFAULT_DRAG_THRESHOLD = 16;

    explicit PointerRouter(Canvas& canvas) : m_canvas(canvas) {}

    void Down(int pointer, PointerButton button, Vec2 position);
    void Move(int pointer, Vec2 position);
    void Up(int pointer, PointerButton button, Vec2 position);
    void Scroll(Vec2 position, Vec2 notches);
    void Cancel();

    float dragThreshold() const { return m_dragThreshold; }
    /// A tool that places things precisely wants a smaller one while it shows.
    void SetDragThreshold(float threshold) { m_dragThreshold = threshold; }

    SceneObject* selected() const { return m_selected.get(); }
    void Select(SceneObject* object);

    Vec2 position() const;
    bool primaryHeld() const;
    int touchCount() const;

private:
    struct Press {
        int pointer;
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
    };

    void Drag(Press& press, Vec2 position, SceneObject* hit);
    void Release(const Press& press, bool mayClick);
    void Hover(SceneObject* hit, Vec2 position);

    Canvas& m_canvas;
    /// In the order they began.
    std::vector<Press> m_presses;
    Ref<SceneObject> m_hovered;
    Ref<SceneObject> m_selected;
    Vec2 m_lastPosition;
    float m_dragThreshold = DEFAULT_DRAG_THRESHOLD;
};

} // namespace engine
