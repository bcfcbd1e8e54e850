#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace engine {

/// Makes the objects of the template at a resource path ("Prefabs/Game/Tile") as the last child of `parent`.
/// Throws an error that names the file and the object, and then leaves nothing behind.
SceneObject& Instantiate(std::string_view path, SceneObject& parent);

/// The same, giving the `T` on the template's top object.
template <typename T>
T& Instantiate(std::string_view path, SceneObject& parent) {
    SceneObject& object = Instantiate(path, parent);
    if (!object.GetComponent<T>())
        object.Destroy();
    return object.Require<T>();
}

} // namespace engine
