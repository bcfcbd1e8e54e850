/*
 * Takes a component through its life. RefreshRunning works out from the flags and the object's
 * state whether the component runs and, when that changes, adds it to or removes it from the
 * scene's updates and calls OnEnabled or OnDisabled. The overridable calls made here go through
 * Safely, which hands an exception to Report.
 */
#include "engine/scene/Component.h"

#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    RefreshRunning();
}

void Component::RequestLayout() {
    if (!std::exchange(m_layoutRequested, true))
        object().scene().QueueLayout(*this);
}

void Component::Create() {
    Safely([&] { OnCreated(); });
    // Set after OnCreated, so that a SetEnabled called in there cannot start the component yet.
    m_created = true;
}

void Component::RefreshRunning() {
    const bool running = m_created && !m_finished && m_enabled && object().activeInHierarchy();
    if (std::exchange(m_running, running) == running)
        return;
    if (running) {
        if (m_updates || m_lateUpdates)
            object().scene().AddToUpdates(*this);
        Safely([&] { OnEnabled(); });
    } else {
        object().scene().RemoveFromUpdates(*this);
        m_subscriptionsWhileEnabled.clear();
        Safely([&] { OnDisabled(); });
    }
}

void Component::RunStart() {
    if (!std::exchange(m_started, true))
        Safely([&] { Start(); });
}

void Component::RunUpdate(const FrameTime& time) {
    if (m_started && m_updates)
        Safely([&] { Update(time); });
}

void Component::RunLateUpdate(const FrameTime& time) {
    if (m_started && m_lateUpdates)
        Safely([&] { LateUpdate(time); });
    // The base versions of Update and LateUpdate clear these flags, so a component that overrides
    // neither leaves the list once both have run.
    if (!m_updates && !m_lateUpdates)
        object().scene().RemoveFromUpdates(*this);
}

void Component::Finish() {
    if (std::exchange(m_finished, true))
        return;
    // With m_finished set, this stops a running component, so its OnDisabled comes before
    // OnDestroyed.
    RefreshRunning();
    m_subscriptions.clear();
    m_subscriptionsWhileEnabled.clear();
    Safely([&] { OnDestroyed(); });
}

void Component::Report(const std::exception& error) const {
    // One that fails every frame would otherwise flood the log.
    constexpr int MAX_REPORTS = 5;
    if (m_errorsReported == MAX_REPORTS)
        return;
    ++m_errorsReported;
    Log::Error("{} on {} failed: {}", TypeName(typeid(*this)), object().path(), error.what());
}

} // namespace engine
