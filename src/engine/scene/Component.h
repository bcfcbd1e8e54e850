#pragma once

#include "engine/core/Event.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Properties;

/// A piece of behaviour on a scene object, called by the scene as its life goes on.
/// An exception that escapes one of those calls is logged, and the frame goes on.
class Component : public Referable {
public:
    virtual ~Component() = default;

    /// Not available in the constructor.
    SceneObject& object() const { return *m_object; }

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool running() const { return m_running; }

protected:
    /// Reads the component's keys from its template. The template's whole tree exists, but nothing is created yet.
    virtual void Configure(Properties&) {}
    /// Once, active or not. A template's children are created before their parents, and all before any is enabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first `Update`.
    virtual void Start() {}
    virtual void OnDisabled() {}
    /// At the end of the frame, while every handle into the destroyed subtree still works.
    virtual void OnDestroyed() {}
    /// These two reach running components only.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// The object's size or pivot has changed.
    virtual void OnRectChanged() {}
    /// A child was added, removed, reordered, resized, shown or hidden.
    virtual void OnChildrenChanged() {}
    /// Runs once after any number of `RequestLayout` calls, before the frame is drawn; deeper objects go first.
    virtual void ApplyLayout() {}
    /// Whether what `Update` and `LateUpdate` change answers input or a change of state, such as a panel that slides
    /// in or a piece that flies home, which is drawn at the full rate. Otherwise, what they change is driven by time
    /// alone: an ambient loop, which the window draws less often once nothing else changes.
    virtual bool lively() const { return false; }
    void RequestLayout();

    /// Points `field` at the object, or at its component of the field's type, that `SceneObject::Find` gives for
    /// `path`. Throws when there is none.
    template <typename T>
    void Bind(Ref<T>& field, std::string_view path) const {
        if constexpr (std::is_same_v<T, SceneObject>)
            field = object().Get(path);
        else
            field = object().template Get<T>(path);
    }
    /// Points `field` at a component of this component's own object.
    template <typename T>
    void Bind(Ref<T>& field) const {
        field = object().template Require<T>();
    }
    /// As `Bind`, for a part that a template may leave out: the field is then empty.
    template <typename T>
    void BindOptional(Ref<T>& field, std::string_view path) const {
        SceneObject* found = object().Find(path);
        if constexpr (std::is_same_v<T, SceneObject>)
            field = found;
        else
            field = found ? found->template GetComponent<T>() : nullptr;
    }

    /// Subscribes until this component is destroyed.
    template <typename... Args, typename Listener>
    void Listen(Event<Args...>& event, Listener&& listener) {
        m_subscriptions.push_back(event.Subscribe(std::forward<Listener>(listener)));
    }
    /// Subscribes until this component is next disabled: for use in `OnEnabled` or when a screen is shown.
    template <typename... Args, typename Listener>
    void ListenWhileEnabled(Event<Args...>& event, Listener&& listener) {
        m_subscriptionsWhileEnabled.push_back(event.Subscribe(std::forward<Listener>(listener)));
    }
    /// Wraps a callback that captures `this`, so that it does nothing once this component is gone.
    template <typename Callback>
    auto Guarded(Callback callback) const {
        return [alive = lifetime(), callback = std::move(callback)]<typename... Args>(Args&&... args) {
            if (!alive.expired())
                callback(std::forward<Args>(args)...);
        };
    }

private:
    friend class Scene;
    friend class SceneObject;
    friend class TemplateLibrary;

    // A component that does not override these two takes itself off the scene's list at the first call.
    /// Every frame while running, in the order in which the components were enabled.
    virtual void Update(const FrameTime&) { m_updates = false; }
    /// Every frame, after every `Update`.
    virtual void LateUpdate(const FrameTime&) { m_lateUpdates = false; }

    void Create();
    void RefreshRunning();
    void RunStart();
    void RunUpdate(const FrameTime& time);
    void RunLateUpdate(const FrameTime& time);
    void Finish();
    void Report(const std::exception& error) const;
    template <typename Call>
    void Safely(Call&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            Report(error);
        }
    }

    SceneObject* m_object = nullptr;
    std::vector<Subscription> m_subscriptions;
    std::vector<Subscription> m_subscriptionsWhileEnabled;
    int m_updateSlot = -1;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_finished = false;
    bool m_updates = true;
    bool m_lateUpdates = true;
    bool m_layoutRequested = false;
    mutable int m_errorsReported = 0;
};

} // namespace engine
