/*
 * Compares where a child is with where it should be, both in the viewport's space, and turns the
 * gap into a change of the view's normalized position.
 */
#include "ui/widgets/ScrollViewHelper.h"

#include "engine/scene/Scene.h"

namespace ui::ScrollViewHelper {

using namespace engine;

namespace {

float AlignedHeight(const Rect& rect, ChildAlignment align) {
    if (align == ChildAlignment::CENTER)
        return rect.center().y;
    return align == ChildAlignment::TOP ? rect.max.y : rect.min.y;
}

} // namespace

Rect TransformBoundsTo(const SceneObject& source, const SceneObject& target) {
    // Goes by way of the world, so the two objects need not be related.
    return (target.localToWorld().Inverse() * source.localToWorld()).Apply(source.rect());
}

float NormalizeScrollDistance(const ScrollView& view, int axis, float distance) {
    // Content 1000 high in a viewport of 400 can scroll 600, so a distance of 150 is 0.25.
    const float length = TransformBoundsTo(view.content(), view.viewport()).size()[axis] - view.viewport().size()[axis];
    return length > 0 ? distance / length : 0;
}

float GetChildScrollPosition(const ScrollView& view, const SceneObject& child, ChildAlignment align, float offset) {
    // The list may have been filled in this very frame.
    child.scene().UpdateLayout();
    const float gap =
        AlignedHeight(view.viewport().rect(), align) - AlignedHeight(TransformBoundsTo(child, view.viewport()), align);
    // A child below its place has a positive gap, which lowers the position: 0.5 becomes 0.25 in a
    // list where the gap is a quarter of the scrollable length.
    return Clamp01(view.verticalPosition() - NormalizeScrollDistance(view, 1, gap + offset));
}

void ScrollToChild(ScrollView& view, const SceneObject& child, ChildAlignment align, float offset) {
    view.SetVerticalPosition(GetChildScrollPosition(view, child, align, offset));
}

} // namespace ui::ScrollViewHelper
