/*
 * Keeps the object tree in order. A parent owns its children through unique pointers, so a move is
 * a `Detach` from one parent handed to `Adopt` on the next. `Destroy` merely queues the object
 * with the scene, which frees it at the end of the frame. A change of activity first settles the
 * flags of the subtree, then `CallComponents` lets the components react, over a stack shared
 * through the scene.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"

#include <stdexcept>

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name) : m_scene(scene), m_name(std::move(name)) {}

// Defined here because `Component` is only declared in the header, and freeing the components
// needs the whole type.
SceneObject::~SceneObject() = default;

std::string SceneObject::path() const {
    // The root's name is left out: "Play" below "Menu" below the root gives "Menu/Play".
    return m_parent && m_parent->m_parent ? m_parent->path() + "/" + m_name : m_name;
}

void SceneObject::Destroy() {
    // The root has no parent and is never queued. The flag keeps a second call from queueing the
    // object again.
    if (m_parent && !std::exchange(m_destroyPending, true))
        m_scene.m_pendingDestruction.emplace_back(*this);
}

void SceneObject::DestroyChildren() {
    for (const auto& child : m_children)
        child->Destroy();
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_active, active) == active)
        return;
    if (m_parent)
        m_parent->NotifyChildrenChanged();
    RefreshActivity();
}

SceneObject& SceneObject::CreateChild(std::string name) {
    // `std::make_unique` could not reach the private constructor.
    return Adopt(std::unique_ptr<SceneObject>(new SceneObject(m_scene, std::move(name))));
}

void SceneObject::SetParent(SceneObject& parent, Keep keep) {
    // A cycle would cut the subtree off from the root. `IsWithin` also holds for the object
    // itself, so that case throws too.
    if (parent.IsWithin(*this))
        throw std::logic_error(path() + " cannot be moved below itself");

    Placement placement = m_placement;
    if (keep == Keep::WORLD_PLACEMENT) {
        // The object's transform as the new parent sees it, taken while the old parent is still
        // set.
        const Affine local = parent.localToWorld().Inverse() * localToWorld();
        // A mirrored object keeps its mirror on the axis that had it.
        const float xSign = placement.scale.x < 0 ? -1.0f : 1.0f;
        // The determinant has the sign of both scales multiplied. With a scale of (-2, 3) it is
        // -6; times the x sign of -1 that is positive, so y stays unmirrored.
        const float ySign = local.determinant() * xSign < 0 ? -1.0f : 1.0f;
        placement.scale = {glm::length(local.xAxis) * xSign, glm::length(local.yAxis) * ySign};
        // The x sign turns a mirrored axis back first. Unrotated but mirrored, the axis (-1, 0)
        // would otherwise read as 180 degrees instead of 0.
        placement.rotation = glm::degrees(std::atan2(local.xAxis.y * xSign, local.xAxis.x * xSign));
        // Solves `RefreshSize` for the delta: 300 wide, stretched across a parent of 1000, gives
        // -700.
        placement.sizeDelta = m_size - parent.m_size * (placement.anchorMax - placement.anchorMin);
        const Vec2 anchor = glm::mix(placement.anchorMin, placement.anchorMax, placement.pivot);
        placement.anchoredPosition = local.origin - parent.rect().PointAt(anchor);
    }
    // Set directly, since `SetPlacement` would work out the size against the old parent. `Adopt`
    // refreshes size and transform under the new one.
    m_placement = placement;
    parent.Adopt(Detach());
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

int SceneObject::siblingIndex() const {
    if (!m_parent)
        return 0;
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!m_parent)
        return;
    auto& siblings = m_parent->m_children;
    const auto from = siblings.begin() + siblingIndex();
    // The clamp lets `SetAsLastSibling` pass the largest int. The list holds at least this object,
    // so the upper bound is not negative.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to)
        return;
    // Only the stretch between the two places shifts. In A B C D, moving A to 2 gives B C A D;
    // moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    m_parent->NotifyChildrenChanged();
    MarkChanged();
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

SceneObject* SceneObject::Find(std::string_view path) {
    if (path.empty())
        return nullptr;
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return FindByName(path);
    // "Panel/Row/Icon" first resolves "Panel/Row". Only the first "Panel" found is followed, even
    // if a later one has the rest of the path.
    if (const SceneObject* parent = Find(path.substr(0, slash))) {
        for (const auto& child : parent->m_children) {
            if (child->m_name == path.substr(slash + 1))
                return child.get();
        }
    }
    return nullptr;
}

SceneObject& SceneObject::Get(std::string_view path) {
    if (SceneObject* found = Find(path))
        return *found;
    throw std::runtime_error(fmt::format("there is no \"{}\" in {}", path, this->path()));
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    // `Create` needs the owner that `Attach` sets, and the component must be created before it can
    // start running.
    Attach(std::move(component));
    added.Create();
    added.RefreshRunning();
    return added;
}

void SceneObject::MarkChanged() const {
    if (m_activeInHierarchy)
        m_scene.MarkChanged();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *m_children.emplace_back(std::move(child));
    adopted.m_parent = this;
    adopted.InvalidateTransform();
    adopted.RefreshSize();
    adopted.MarkChanged();
    NotifyChildrenChanged();
    // Comes last, so that components enabled here find the new parent and size. If both parents
    // are equally active nothing flips, and a move disables nothing.
    adopted.RefreshActivity();
    return adopted;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto slot = m_parent->m_children.begin() + siblingIndex();
    // Taken out before the erase, which would otherwise free the object. A caller that drops the
    // result destroys it, as `Scene::DestroyNow` does.
    auto self = std::move(*slot);
    m_parent->m_children.erase(slot);
    MarkChanged();
    std::exchange(m_parent, nullptr)->NotifyChildrenChanged();
    return self;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->m_object = this;
    m_components.push_back(std::move(component));
}

void SceneObject::Wake() {
    // Two full passes: the whole subtree is created before any of it runs, and the second also
    // reaches components added during the first.
    CallComponents(&Component::Create);
    CallComponents(&Component::RefreshRunning);
}

bool SceneObject::UpdateActivityFlags() {
    const bool active = m_active && (!m_parent || m_parent->m_activeInHierarchy);
    // Children depend on this flag alone, so if it stays the same, theirs do too.
    if (std::exchange(m_activeInHierarchy, active) == active)
        return false;
    for (const auto& child : m_children)
        child->UpdateActivityFlags();
    return true;
}

void SceneObject::RefreshActivity() {
    if (!UpdateActivityFlags())
        return;
    // Goes straight to the scene, because the object's own `MarkChanged` is silent once it has
    // become inactive.
    m_scene.MarkChanged();
    CallComponents(&Component::RefreshRunning);
}

void SceneObject::CallComponents(void (Component::*call)()) {
    // Plain pointers are safe here, because nothing is freed before the end of the frame.
    auto& walk = m_scene.m_walk;
    // A nested walk appends behind this one and cuts back to its own start. Indices are used
    // because that growth may move the storage.
    const std::size_t first = walk.size();
    CollectComponents(walk);
    for (std::size_t i = first, end = walk.size(); i < end; ++i)
        (walk[i]->*call)();
    walk.resize(first);
}

void SceneObject::CollectComponents(std::vector<Component*>& components) const {
    for (const auto& child : m_children)
        child->CollectComponents(components);
    for (const auto& component : m_components)
        components.push_back(component.get());
}

SceneObject* SceneObject::FindByName(std::string_view name) {
    if (m_name == name)
        return this;
    // Depth first: a match deep below the first child wins over the second child itself.
    for (const auto& child : m_children) {
        if (SceneObject* found = child->FindByName(name))
            return found;
    }
    return nullptr;
}

void SceneObject::NotifyChildrenChanged() {
    // Indexed, with the size read anew, because a callback may add components.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Component& component = *m_components[i];
        if (component.m_created)
            component.Safely([&] { component.OnChildrenChanged(); });
    }
}

void SceneObject::ThrowMissingComponent(const std::type_info& type) const {
    throw std::runtime_error(fmt::format("{} has no {}", path(), TypeName(type)));
}

} // namespace engine
