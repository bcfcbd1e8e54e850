#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace foundation {

/// A long-lived service in the scene, set up once at start-up by the InitializationManager.
/// Template key: "priority"; lower ones are set up first.
class ManagerBase : public engine::Component {
public:
    /// May use the configuration, the profile and the managers of lower priority.
    virtual void Init() = 0;

    /// -1, 0 or 1 as the first is set up before, with or after the second; 0 when either is gone.
    static int Sort(const ManagerBase* first, const ManagerBase* second);

    bool initialized() const { return m_initialized; }
    int initializationPriority() const { return m_initializationPriority; }

protected:
    void Configure(engine::Properties& properties) override;
    /// For the manager itself to call, once it is ready for work.
    void SetInitialized(bool initialized = true) { m_initialized = initialized; }

private:
    int m_initializationPriority = 0;
    bool m_initialized = false;
};

/// A manager whose first object becomes `T::instance()`.
template <typename T>
class Manager : public ManagerBase, public engine::Singleton<T> {
protected:
    void OnCreated() override { this->RegisterInstance(); }
};

} // namespace foundation
