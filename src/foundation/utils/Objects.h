#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

/// Finding and changing scene objects. A component binds its own parts more briefly with `Component::Bind`.
namespace foundation::Utils {

enum class Case { EXACT, IGNORED };

/// By the rule of `SceneObject::Find`. Nothing for a missing root or an empty name.
engine::SceneObject* FindSceneObject(engine::SceneObject* root, std::string_view name, Case letters = Case::EXACT);
/// Searches each loaded scene in turn.
engine::SceneObject* FindSceneObject(std::string_view name, Case letters = Case::EXACT);
/// Every object of that name in the subtree, parents first.
std::vector<engine::SceneObject*> FindSceneObjects(engine::SceneObject* root, std::string_view name,
                                                   Case letters = Case::EXACT);

/// An object is its own place in the tree, so these give objects too.
inline engine::SceneObject* FindTransform(engine::SceneObject* root, std::string_view name,
                                          Case letters = Case::EXACT) {
    return FindSceneObject(root, name, letters);
}
/// The first object of that name in the subtree of `currentRoot` that is not `originalRoot`.
engine::SceneObject* FindTransformIgnoreParent(const engine::SceneObject* originalRoot,
                                               engine::SceneObject* currentRoot, std::string_view name,
                                               Case letters = Case::EXACT);
inline std::string GetTransformPath(const engine::SceneObject& object) {
    return object.path();
}

/// The field is emptied when there is no such object. Without a parent, the whole scene is searched.
void BindSceneObject(engine::Ref<engine::SceneObject>& field, std::string_view name, const engine::Component* parent);
inline void BindTransform(engine::Ref<engine::SceneObject>& field, std::string_view name,
                          const engine::Component* parent) {
    BindSceneObject(field, name, parent);
}
/// The field is left alone when there is no such object, and emptied when the object has no `T`.
template <typename T>
void BindComponent(engine::Ref<T>& field, std::string_view name, const engine::Component* parent) {
    engine::Ref<engine::SceneObject> found;
    BindSceneObject(found, name, parent);
    if (found)
        field = found->GetComponent<T>();
}

/// For the whole subtree.
void SetLayer(engine::SceneObject* root, int layer);

/// Gives `object` the rectangle that `other` has in its own parent.
inline engine::SceneObject& GetCopyOf(engine::SceneObject& object, const engine::SceneObject& other) {
    object.SetPlacement(other.placement());
    return object;
}

/// From 0 to 1, or as an integer from 0 to 255. Does nothing without a graphic.
inline void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic)
        graphic->SetAlpha(alpha);
}
inline void SetAlpha(engine::Graphic* graphic, int alpha) {
    SetAlpha(graphic, static_cast<float>(alpha) / 255);
}

} // namespace foundation::Utils
