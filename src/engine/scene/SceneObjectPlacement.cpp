/*
 * Works out where an object lies from its `Placement`. The setters all end in `SetPlacement`,
 * which marks the transform stale and refreshes the size. Sizes are passed down to the children at
 * once, while world transforms wait until `localToWorld` is asked for.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Changes a copy, so that `SetPlacement` can still compare it with the old placement.
template <typename Field>
void Change(SceneObject& object, Field Placement::*field, Field value) {
    Placement placement = object.placement();
    placement.*field = value;
    object.SetPlacement(placement);
}

} // namespace

Placement Placement::Stretched(const Insets& margins) {
    // Margins of 10 left and 30 right give an offset of -10 and a delta of -40: in a parent 200
    // wide, 160 units centred 10 to the left. Halving the difference suits the default central
    // pivot.
    return {.anchorMin = Vec2(0),
            .anchorMax = Vec2(1),
            .anchoredPosition = Vec2(margins.left - margins.right, margins.bottom - margins.top) / 2.0f,
            .sizeDelta = -margins.total()};
}

void SceneObject::SetPlacement(const Placement& placement) {
    if (placement == m_placement)
        return;
    // A new pivot moves the rectangle without resizing it, so `RefreshSize` must be told or it
    // would return before `OnRectChanged`.
    const bool pivotChanged = placement.pivot != m_placement.pivot;
    m_placement = placement;
    // Before `RefreshSize`, whose callbacks may ask for the world transform.
    InvalidateTransform();
    RefreshSize(pivotChanged);
    MarkChanged();
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
    Placement placement = m_placement;
    placement.anchorMin = min;
    placement.anchorMax = max;
    SetPlacement(placement);
}

void SceneObject::SetPivot(Vec2 pivot) {
    Change(*this, &Placement::pivot, pivot);
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
    Change(*this, &Placement::anchoredPosition, position);
}

void SceneObject::SetSizeDelta(Vec2 sizeDelta) {
    Change(*this, &Placement::sizeDelta, sizeDelta);
}

void SceneObject::SetSize(Vec2 size) {
    SetSizeDelta(m_parent ? size - m_parent->m_size * (m_placement.anchorMax - m_placement.anchorMin) : size);
}

void SceneObject::SetScale(Vec2 scale) {
    Change(*this, &Placement::scale, scale);
}

void SceneObject::SetRotation(float degrees) {
    Change(*this, &Placement::rotation, degrees);
}

const Affine& SceneObject::localToWorld() const {
    if (std::exchange(m_transformStale, false)) {
        const Affine local = Affine::From(localPosition(), m_placement.rotation, m_placement.scale);
        // Asking the parent first freshens all ancestors, so nothing fresh ever lies below a stale
        // object. `InvalidateTransform` relies on that to stop early.
        m_localToWorld = m_parent ? m_parent->localToWorld() * local : local;
    }
    return m_localToWorld;
}

void SceneObject::SetWorldPosition(Vec2 position) {
    SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position);
}

Vec2 SceneObject::worldScale() const {
    return m_parent ? m_parent->worldScale() * scale() : scale();
}

float SceneObject::worldRotation() const {
    // A plain sum, not wrapped: 200 below 200 gives 400.
    return m_parent ? m_parent->worldRotation() + rotation() : rotation();
}

Vec2 SceneObject::anchorPoint() const {
    if (!m_parent)
        return Vec2(0);
    const Vec2 anchor = m_placement.anchorMin + (m_placement.anchorMax - m_placement.anchorMin) * m_placement.pivot;
    // Measured from the parent's pivot, the origin of its space. An anchor at 0.5 in a parent 200
    // wide with its pivot at 0 gives 100.
    return (anchor - m_parent->pivot()) * m_parent->m_size;
}

void SceneObject::RefreshSize(bool pivotChanged) {
    const Vec2 span = m_parent ? m_parent->m_size * (m_placement.anchorMax - m_placement.anchorMin) : Vec2(0);
    const Vec2 size = span + m_placement.sizeDelta;
    // Ends the walk where nothing changes: when the parent grows from 200 to 300, a child with
    // both anchors at 0.5 keeps its size, while a stretched one grows by 100 and goes on.
    if (std::exchange(m_size, size) == size && !pivotChanged)
        return;

    // Children come first, so that this object's components find them already resized.
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->RefreshSize();
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Component& component = *m_components[i];
        if (component.m_created)
            component.Safely([&] { component.OnRectChanged(); });
    }
    if (m_parent)
        m_parent->NotifyChildrenChanged();
}

void SceneObject::InvalidateTransform() {
    // Whatever is below a stale object is stale already.
    if (std::exchange(m_transformStale, true))
        return;
    for (const auto& child : m_children)
        child->InvalidateTransform();
}

} // namespace engine
