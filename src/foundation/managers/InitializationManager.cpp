/*
 * Collects the scene's managers once, orders them by ascending priority and calls one `Init` per
 * step, either a step a frame or all of them within `InitAll`. One further step after the last
 * manager marks the work as done and raises `OnManagersInitialized`, so three managers take four
 * steps.
 */
#include "foundation/managers/InitializationManager.h"

#include "engine/scene/Scene.h"

#include <algorithm>

namespace foundation {

void InitializationManager::OnCreated() {
    if (!RegisterInstance())
        object().Destroy();
}

void InitializationManager::Init() {
    if (m_state != State::IDLE)
        return;
    auto managers = object().scene().FindAll<ManagerBase>();
    std::ranges::stable_sort(managers, [](const auto* a, const auto* b) { return ManagerBase::Sort(a, b) < 0; });
    m_managers.assign(managers.begin(), managers.end());
    m_state = State::INITIALIZING;
}

void InitializationManager::InitAll() {
    if (m_state != State::IDLE)
        return;
    Init();
    while (initializing())
        Step();
}

float InitializationManager::progress() const {
    if (done())
        return 1;
    return m_managers.empty() ? 0 : static_cast<float>(m_index) / static_cast<float>(m_managers.size());
}

void InitializationManager::Update(const engine::FrameTime&) {
    if (initializing())
        Step();
}

void InitializationManager::Step() {
    if (m_index == m_managers.size()) {
        m_state = State::DONE;
        events().OnManagersInitialized.Raise();
    } else if (const auto manager = m_managers[m_index++]) {
        // A manager whose `Init` fails is logged and passed over, so the ones after it are still
        // set up.
        engine::Log::CatchErrors("Could not initialise " + manager->object().name(), [&] { manager->Init(); });
    }
}

} // namespace foundation
