#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class Text;
} // namespace engine

// What a player could see and reach in the running scene.
namespace drive {

/// The active objects that no group has faded out, from `top` down, in the order they are drawn.
std::vector<engine::SceneObject*> ShownObjects(engine::SceneObject& top);

/// Whether a path ends in the object's name, and its other names are those of ancestors, in order.
bool MatchesPath(const engine::SceneObject& object, std::string_view path);

/// The object's label, if it has one that is drawn.
const engine::Text* ShownLabel(const engine::SceneObject& object);

/// A point where a tap reaches the object, something inside it, or the control of which it is a part.
std::optional<engine::Vec2> FindTapPoint(const engine::SceneObject& object);

} // namespace drive
