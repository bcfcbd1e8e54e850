#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// The tree of all objects, and the calls it makes on their components each frame.
class Scene {
public:
    Scene();
    ~Scene();

    /// The canvas's rectangle. Each loaded scene template is one of its children.
    SceneObject& root() const { return *m_root; }

    /// Every `T` on an active object, in tree order.
    template <typename T>
    std::vector<T*> FindAll() const {
        auto found = m_root->GetComponentsInChildren<T>();
        std::erase_if(found, [](T* component) { return !component->object().activeInHierarchy(); });
        return found;
    }
    template <typename T>
    T* FindFirst() const {
        const auto found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// Starts and updates the components, then carries out destruction and layout. Time stands still for the
    /// components that are not `lively()` on objects that are covered: their loops wait beneath a popup.
    void Update(const FrameTime& time);
    /// Whether the canvas has found objects covered.
    void SetCovering(bool covering) { m_covering = covering; }
    /// While the canvas draws, when what changes, such as a texture that takes new glyphs, goes into the frame.
    bool drawing() const { return m_drawing; }
    void SetDrawing(bool drawing) { m_drawing = drawing; }
    /// Carries out the pending layout now, for code that needs this frame's final positions.
    void UpdateLayout();
    void NotifyPause(bool paused);
    void NotifyQuit();
    /// Destroys every object below the root at once.
    void Clear();

    /// A change made by a component's `Update` or `LateUpdate` is that of an ambient loop unless the component is
    /// `lively()`; any other, such as one that answers input, an event or a component's start, is lively.
    void MarkChanged() {
        m_changed = true;
        m_livelyChange |= !m_inAmbientUpdate;
    }
    /// Whether anything visible may have changed since the last call.
    bool TakeChanged() { return std::exchange(m_changed, false); }
    /// The same for changes other than those of ambient loops.
    bool TakeLivelyChange() { return std::exchange(m_livelyChange, false); }

private:
    friend class Component;
    friend class SceneObject;

    struct LayoutRequest {
        Ref<Component> component;
        int depth;

        bool operator<(const LayoutRequest& other) const { return depth < other.depth; }
    };

    void AddToUpdates(Component& component);
    void RemoveFromUpdates(Component& component);
    void CompactUpdates();
    void QueueLayout(Component& component);
    void DestroyPending();
    void DestroyNow(SceneObject& object);
    template <typename Call>
    void ForEachRunning(Call&& call);
    template <typename Call>
    void ForEachUpdating(Call&& call);

    std::unique_ptr<SceneObject> m_root;
    /// Components that leave during a frame leave a null behind until it ends.
    std::vector<Component*> m_updating;
    /// A stack shared by the nested walks over subtrees, so that showing and hiding allocates nothing.
    std::vector<Component*> m_walk;
    std::vector<Ref<SceneObject>> m_pendingDestruction;
    std::vector<LayoutRequest> m_layoutRequests;
    bool m_changed = true;
    bool m_livelyChange = true;
    bool m_inAmbientUpdate = false;
    bool m_covering = false;
    bool m_drawing = false;
    /// The time when the objects now covered were covered.
    FrameTime m_coveredAt;
    bool m_layingOut = false;
};

} // namespace engine
