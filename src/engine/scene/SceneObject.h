#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CanvasGroup;
class Component;
class Graphic;
class RectMask;
class Scene;

/// How an object's rectangle lies in its parent's. By default it is centred.
struct Placement {
    /// The anchors, as shares of the parent's rectangle. Apart on an axis, they stretch the object along it.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    /// The object's own origin, as a share of its rectangle: what is positioned, and what it turns and scales about.
    Vec2 pivot{0.5f};
    /// The pivot's offset from the anchors.
    Vec2 anchoredPosition;
    /// The size beyond the distance between the anchors.
    Vec2 sizeDelta;
    Vec2 scale{1};
    /// Degrees, anticlockwise.
    float rotation = 0;

    /// Covers the parent, less the margins.
    static Placement Stretched(const Insets& margins = {});

    bool operator==(const Placement&) const = default;
};

/// A named rectangle in the scene's tree. It owns its components and its children, which are drawn after it, in order.
/// World space is the canvas: units, y up, the origin at its bottom left corner.
class SceneObject final : public Referable {
public:
    /// What stays the same when an object changes its parent.
    enum class Keep { LOCAL_PLACEMENT, WORLD_PLACEMENT };

    ~SceneObject();

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the top of the scene down to this object, joined by "/".
    std::string path() const;
    Scene& scene() const { return m_scene; }

    /// Removes the object and all below it at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool destroyPending() const { return m_destroyPending; }

    bool active() const { return m_active; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    /// Enables or disables the components of the whole subtree before it returns.
    void SetActive(bool active);

    SceneObject* parent() const { return m_parent; }
    std::span<const std::unique_ptr<SceneObject>> children() const { return m_children; }
    SceneObject& CreateChild(std::string name);
    /// Makes this the last child of `parent`.
    void SetParent(SceneObject& parent, Keep keep = Keep::WORLD_PLACEMENT);
    /// Also true of the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The first object of that name in the subtree, this one and inactive ones included, parents before children.
    /// In a "/" path each further name is a direct child of the one before.
    SceneObject* Find(std::string_view path);
    /// As `Find`, but throws when there is none.
    SceneObject& Get(std::string_view path);
    /// The `T` on the object that `Find` gives; throws when either is missing.
    template <typename T>
    T& Get(std::string_view path) {
        return Get(path).template Require<T>();
    }
    /// Visits this object and all below it, parents first. The visitor must not add, move or reorder objects.
    template <typename Visitor>
    void VisitSubtree(Visitor&& visit) {
        visit(*this);
        for (const auto& child : m_children)
            child->VisitSubtree(visit);
    }

    std::span<const std::unique_ptr<Component>> components() const { return m_components; }
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    /// `T` may also be a base class or an interface.
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : m_components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }
    /// As `GetComponent`, but throws when there is none.
    template <typename T>
    T& Require() const {
        if (T* component = GetComponent<T>())
            return *component;
        ThrowMissingComponent(typeid(T));
    }
    /// Searches this object, then its ancestors.
    template <typename T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !m_parent ? own : m_parent->GetComponentInParent<T>();
    }
    /// Searches the subtree, this object and inactive ones included.
    template <typename T>
    T* GetComponentInChildren() const {
        T* found = GetComponent<T>();
        for (auto child = m_children.begin(); !found && child != m_children.end(); ++child)
            found = (*child)->template GetComponentInChildren<T>();
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren() {
        std::vector<T*> found;
        VisitSubtree([&](SceneObject& object) {
            for (const auto& component : object.m_components) {
                if (auto* match = dynamic_cast<T*>(component.get()))
                    found.push_back(match);
            }
        });
        return found;
    }

    const Placement& placement() const { return m_placement; }
    void SetPlacement(const Placement& placement);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return m_placement.pivot; }
    /// The pivot stays where it is, so the rectangle moves.
    void SetPivot(Vec2 pivot);
    Vec2 anchoredPosition() const { return m_placement.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 sizeDelta() const { return m_placement.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 size() const { return m_size; }
    /// Sets the actual size, whatever the anchors.
    void SetSize(Vec2 size);
    Vec2 scale() const { return m_placement.scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    float rotation() const { return m_placement.rotation; }
    void SetRotation(float degrees);
    /// The pivot's offset from the parent's pivot.
    Vec2 localPosition() const { return anchorPoint() + m_placement.anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - anchorPoint()); }
    /// In the object's own space, where the pivot is the origin.
    Rect rect() const { return Rect::FromSize(-m_placement.pivot * m_size, m_size); }

    const Affine& localToWorld() const;
    Vec2 ToWorld(Vec2 local) const { return localToWorld().Apply(local); }
    Vec2 ToLocal(Vec2 world) const { return localToWorld().Inverse().Apply(world); }
    Vec2 worldPosition() const { return localToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    Vec2 worldScale() const;
    float worldRotation() const;
    Rect worldRect() const { return localToWorld().Apply(rect()); }

    /// Whether the pointer hits this rectangle, drawn or not. Off by default; controls switch it on.
    bool touchable() const { return m_touchable; }
    void SetTouchable(bool touchable) { m_touchable = touchable; }
    /// How far beyond the rectangle a touch still hits.
    float touchMargin() const { return m_touchMargin; }
    void SetTouchMargin(float margin) { m_touchMargin = margin; }

    int layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    /// The running components that take part in drawing. They enter themselves here, to spare the canvas a search.
    struct CanvasParts {
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        RectMask* mask = nullptr;
        /// Drawn beneath a backdrop that dims or hides it, so that its ambient loops wait (see `Scene`).
        bool covered = false;
    };
    CanvasParts& canvasParts() { return m_canvasParts; }
    const CanvasParts& canvasParts() const { return m_canvasParts; }
    /// Tells the canvas that this object looks different now.
    void MarkChanged() const;

private:
    friend class Scene;
    friend class TemplateLibrary;

    SceneObject(Scene& scene, std::string name);

    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void Attach(std::unique_ptr<Component> component);
    /// Brings a subtree that was assembled in silence to life.
    void Wake();
    bool UpdateActivityFlags();
    void RefreshActivity();
    /// Calls each component of the subtree as it is now, children first. The calls may change the tree.
    void CallComponents(void (Component::*call)());
    void CollectComponents(std::vector<Component*>& components) const;
    SceneObject* FindByName(std::string_view name);
    Vec2 anchorPoint() const;
    void RefreshSize(bool pivotChanged = false);
    void InvalidateTransform();
    void NotifyChildrenChanged();
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    Scene& m_scene;
    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    CanvasParts m_canvasParts;
    Placement m_placement;
    Vec2 m_size;
    mutable Affine m_localToWorld;
    mutable bool m_transformStale = true;
    bool m_active = true;
    bool m_activeInHierarchy = true;
    bool m_touchable = false;
    bool m_destroyPending = false;
    float m_touchMargin = 0;
    int m_layer = 0;
    std::string m_name;
    std::vector<std::unique_ptr<Component>> m_components;
};

} // namespace engine
