#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

Scene::Scene() : m_root(new SceneObject(*this, "")) {
    m_root->SetPivot({0, 0});
}

Scene::~Scene() {
    Clear();
}

template <typename Call>
void Scene::ForEachUpdating(Call&& call) {
    // Those enabled on the way wait for the next pass.
    for (std::size_t i = 0, count = m_updating.size(); i < count; ++i) {
        if (Component* component = m_updating[i])
            call(*component);
    }
}

template <typename Call>
void Scene::ForEachRunning(Call&& call) {
    for (Component* component : FindAll<Component>()) {
        if (component->running())
            component->Safely([&] { call(*component); });
    }
}

void Scene::Update(const FrameTime& time) {
    const auto startNewcomers = [this] {
        std::size_t count = 0;
        while (std::exchange(count, m_updating.size()) != m_updating.size())
            ForEachUpdating([](Component& component) { component.RunStart(); });
    };
    if (!m_covering)
        m_coveredAt = time;
    const FrameTime still{
        .elapsed = m_coveredAt.elapsed, .unscaledElapsed = m_coveredAt.unscaledElapsed, .frame = time.frame};
    const auto update = [&](Component& component, auto run) {
        m_inAmbientUpdate = !component.lively();
        (component.*run)(m_inAmbientUpdate && component.object().canvasParts().covered ? still : time);
        m_inAmbientUpdate = false;
    };
    startNewcomers();
    ForEachUpdating([&](Component& component) { update(component, &Component::RunUpdate); });
    // What was enabled during the updates is started before it is first drawn.
    startNewcomers();
    ForEachUpdating([&](Component& component) { update(component, &Component::RunLateUpdate); });
    DestroyPending();
    CompactUpdates();
    UpdateLayout();
}

void Scene::UpdateLayout() {
    if (std::exchange(m_layingOut, true))
        return;
    // Two layouts that undo each other's work must not hang the frame.
    constexpr int MAX_STEPS = 100'000;
    for (int step = 0; step < MAX_STEPS && !m_layoutRequests.empty(); ++step) {
        std::pop_heap(m_layoutRequests.begin(), m_layoutRequests.end());
        Component* component = m_layoutRequests.back().component.get();
        m_layoutRequests.pop_back();
        if (component) {
            component->m_layoutRequested = false;
            component->Safely([&] { component->ApplyLayout(); });
        }
    }
    m_layingOut = false;
}

void Scene::NotifyPause(bool paused) {
    ForEachRunning([&](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::NotifyQuit() {
    ForEachRunning([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::Clear() {
    // Everything is told before anything is freed, so that the last words of one scene can still reach the other.
    m_root->CallComponents(&Component::Finish);
    while (!m_root->children().empty())
        DestroyNow(*m_root->children().back());
    m_pendingDestruction.clear();
    CompactUpdates();
}

void Scene::AddToUpdates(Component& component) {
    component.m_updateSlot = static_cast<int>(m_updating.size());
    m_updating.push_back(&component);
}

void Scene::RemoveFromUpdates(Component& component) {
    if (component.m_updateSlot >= 0)
        m_updating[std::exchange(component.m_updateSlot, -1)] = nullptr;
}

void Scene::CompactUpdates() {
    if (std::erase(m_updating, nullptr) == 0)
        return;
    for (std::size_t i = 0; i < m_updating.size(); ++i)
        m_updating[i]->m_updateSlot = static_cast<int>(i);
}

void Scene::QueueLayout(Component& component) {
    int depth = 0;
    for (const SceneObject* object = &component.object(); object; object = object->parent())
        ++depth;
    m_layoutRequests.push_back({component, depth});
    std::push_heap(m_layoutRequests.begin(), m_layoutRequests.end());
}

void Scene::DestroyPending() {
    // The list may grow while it is worked off.
    for (std::size_t i = 0; i < m_pendingDestruction.size(); ++i) {
        if (SceneObject* object = m_pendingDestruction[i].get())
            DestroyNow(*object);
    }
    m_pendingDestruction.clear();
}

void Scene::DestroyNow(SceneObject& object) {
    object.CallComponents(&Component::Finish);
    // Once more, for whatever the first round added to the dying subtree.
    object.CallComponents(&Component::Finish);
    object.Detach();
}

} // namespace engine
