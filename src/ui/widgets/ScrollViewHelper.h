#pragma once

#include "engine/controls/ScrollView.h"

/// Works out how far a vertical list must scroll to bring one of its children to a given place.
namespace ui::ScrollViewHelper {

enum class ChildAlignment { TOP, CENTER, BOTTOM };

/// The box around `source` in the space of `target`.
engine::Rect TransformBoundsTo(const engine::SceneObject& source, const engine::SceneObject& target);
/// A distance along an axis (0 across, 1 up) as a share of the length the list can scroll; 0 when it cannot.
float NormalizeScrollDistance(const engine::ScrollView& view, int axis, float distance);

/// The vertical position that lines the child up with the viewport, `offset` units higher, as far as the list reaches.
float GetChildScrollPosition(const engine::ScrollView& view, const engine::SceneObject& child,
                             ChildAlignment align = ChildAlignment::CENTER, float offset = 0);
void ScrollToChild(engine::ScrollView& view, const engine::SceneObject& child,
                   ChildAlignment align = ChildAlignment::CENTER, float offset = 0);

} // namespace ui::ScrollViewHelper
