#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace engine {

/// Moves its content behind the content's parent, the viewport, by drag and wheel, with inertia and elastic ends.
/// Content that is smaller than the viewport rests at the top left. The viewport needs a `RectMask` to clip it.
/// Template keys: "content", "horizontal" (off by default), "vertical", "scrollbar" (a thumb, moved by its anchors in
/// its parent, the track; the track hides while the content fits into the view).
class ScrollView : public Component, public PressHandler, public DragHandler, public ScrollHandler {
public:
    SceneObject& content() const { return *m_content; }
    SceneObject& viewport() const { return *m_content->parent(); }

    /// 0 shows the bottom of the content and 1 the top. Setting it stops the movement.
    float verticalPosition() const;
    void SetVerticalPosition(float position);
    /// Scrolls no further than it takes to show all of an object in the content.
    void Reveal(const SceneObject& target);

    Vec2 velocity() const { return m_velocity; }
    bool dragging() const { return m_dragging; }
    void StopMovement();

    /// Whenever the content has moved.
    Event<> OnScrolled;

private:
    void Configure(Properties& properties) override;
    void OnCreated() override;
    void OnDisabled() override;
    bool lively() const override { return true; }
    void LateUpdate(const FrameTime& time) override;
    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    /// How far the content's bottom left corner lies from the viewport's, and the range in which it may rest.
    Vec2 offset() const;
    Rect limits() const;
    void SetOffset(Vec2 offset);
    float Position(int axis) const;
    float Coast(int axis, float offset, float deltaTime);
    void ShowScrollbar();

    Ref<SceneObject> m_content;
    Ref<SceneObject> m_scrollbar;
    glm::bvec2 m_scrolls{false, true};
    Vec2 m_velocity;
    /// What is left of the wheel's turns, which are played out smoothly.
    Vec2 m_wheelDistance;
    Vec2 m_previousOffset;
    Vec2 m_dragStartOffset;
    Vec2 m_dragStartPointer;
    bool m_dragging = false;
};

} // namespace engine
