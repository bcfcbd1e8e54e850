/*
 * Looks up scene objects by name or by a path with slashes, and sets layers over a subtree. Exact
 * lookups below a root go to SceneObject::Find, while those that ignore case are done here, by
 * collecting matches in the subtree and stepping down to children. Results are plain pointers to
 * objects of the scene, null when nothing fits.
 */
#include "foundation/utils/Objects.h"

#include "engine/Runtime.h"
#include "engine/scene/Scene.h"

#include <unicode/unistr.h>

#include <algorithm>

namespace foundation::Utils {

using namespace engine;

namespace {

bool IsNamed(const SceneObject& object, std::string_view name, Case letters) {
    using icu::UnicodeString;
    // Folding runs only if the exact comparison fails. It works on Unicode text, so Ä and ä match
    // as well.
    return object.name() == name || (letters == Case::IGNORED && UnicodeString::fromUTF8(object.name()).foldCase() ==
                                                                     UnicodeString::fromUTF8(name).foldCase());
}

SceneObject* FindChild(const SceneObject& parent, std::string_view name, Case letters) {
    const auto children = parent.children();
    const auto child = std::ranges::find_if(children, [&](const auto& each) { return IsNamed(*each, name, letters); });
    return child == children.end() ? nullptr : child->get();
}

} // namespace

SceneObject* FindSceneObject(SceneObject* root, std::string_view name, Case letters) {
    if (!root || name.empty())
        return nullptr;
    if (letters == Case::EXACT)
        return root->Find(name);
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos)
        return FindTransformIgnoreParent(nullptr, root, name, letters);
    // Peels off the last part: for a/b/c it finds a/b first, which in turn finds a anywhere in the
    // subtree, then b and c among direct children. Only the first match for a is followed, and a
    // leading slash gives nothing, as the part before it is empty.
    const SceneObject* parent = FindSceneObject(root, name.substr(0, slash), letters);
    return parent ? FindChild(*parent, name.substr(slash + 1), letters) : nullptr;
}

SceneObject* FindSceneObject(std::string_view name, Case letters) {
    // Each child of the scene's root is a search root of its own, so a path has to lie within one
    // of them.
    for (const auto& top : runtime().scene().root().children()) {
        if (SceneObject* found = FindSceneObject(top.get(), name, letters))
            return found;
    }
    return nullptr;
}

std::vector<SceneObject*> FindSceneObjects(SceneObject* root, std::string_view name, Case letters) {
    std::vector<SceneObject*> found;
    if (root) {
        root->VisitSubtree([&](SceneObject& object) {
            if (IsNamed(object, name, letters))
                found.push_back(&object);
        });
    }
    return found;
}

SceneObject* FindTransformIgnoreParent(const SceneObject* originalRoot, SceneObject* currentRoot, std::string_view name,
                                       Case letters) {
    auto found = FindSceneObjects(currentRoot, name, letters);
    // Compares addresses, not names, so another object of the same name stays in the list. A null
    // originalRoot excludes nothing.
    std::erase(found, originalRoot);
    return found.empty() ? nullptr : found.front();
}

void BindSceneObject(Ref<SceneObject>& field, std::string_view name, const Component* parent) {
    field = parent ? FindSceneObject(&parent->object(), name) : FindSceneObject(name);
}

void SetLayer(SceneObject* root, int layer) {
    if (root)
        root->VisitSubtree([layer](SceneObject& object) { object.SetLayer(layer); });
}

} // namespace foundation::Utils
