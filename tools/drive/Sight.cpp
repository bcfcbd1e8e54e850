/*
 * Finds out what is on screen by walking the scene tree and probing the canvas with hit tests. The
 * pointers it returns are borrowed from the scene and own nothing.
 */
#include "drive/Sight.h"

#include "engine/Runtime.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/text/Text.h"

namespace drive {

using namespace engine;

namespace {

/// Where a tap is tried, as shares of the width and of the height.
constexpr std::array AIMS{0.5f, 0.25f, 0.75f};

void CollectShown(SceneObject& object, std::vector<SceneObject*>& shown) {
    const CanvasGroup* group = object.canvasParts().group;
    // Returning here leaves out the children too, so one faded group hides everything below it.
    if (!object.active() || object.destroyPending() || (group && group->alpha() <= 0))
        return;
    shown.push_back(&object);
    for (const auto& child : object.children())
        CollectShown(*child, shown);
}

// Begins with the object itself, and gives null if nothing up to the root is touchable.
const SceneObject* NearestTouchable(const SceneObject* object) {
    while (object && !object->touchable())
        object = object->parent();
    return object;
}

} // namespace

std::vector<SceneObject*> ShownObjects(SceneObject& top) {
    std::vector<SceneObject*> shown;
    CollectShown(top, shown);
    return shown;
}

bool MatchesPath(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return object.name() == path;
    if (object.name() != path.substr(slash + 1))
        return false;
    // Any ancestor will do, not just the parent: "A/C" finds the C in A/B/C, because B fails and A
    // then matches. With "/C" nothing stands before the slash, so a C with any parent matches.
    for (const SceneObject* above = object.parent(); above; above = above->parent()) {
        if (slash == 0 || MatchesPath(*above, path.substr(0, slash)))
            return true;
    }
    return false;
}

const Text* ShownLabel(const SceneObject& object) {
    const auto* label = dynamic_cast<const Text*>(object.canvasParts().graphic);
    return label && label->alpha() > 0 ? label : nullptr;
}

std::optional<Vec2> FindTapPoint(const SceneObject& object) {
    const Canvas& canvas = runtime().canvas();
    const auto rect = canvas.VisibleRect(object);
    if (!rect)
        return std::nullopt;
    for (const float y : AIMS) {
        for (const float x : AIMS) {
            const Vec2 point = rect->PointAt({x, y});
            // A label in a button may not be touchable itself. The hit is then the button, which
            // NearestTouchable finds from the label.
            const SceneObject* hit = canvas.HitTest(point);
            if (hit && (hit->IsWithin(object) || hit == NearestTouchable(&object)))
                return point;
        }
    }
    return std::nullopt;
}

} // namespace drive
