#pragma once

#include "foundation/managers/ManagerBase.h"

#include <vector>

namespace foundation {

/// Sets up the scene's managers by ascending priority, one per frame so that the loading bar keeps moving.
class InitializationManager : public engine::Component, public engine::Singleton<InitializationManager> {
public:
    enum class State { IDLE, INITIALIZING, DONE };

    struct Events {
        engine::Event<> OnManagersInitialized;
    };
    static Events& events() { return engine::Shared<Events>(); }

    /// Starts the set-up. Like `InitAll`, it works only once.
    void Init();
    /// Does the whole set-up within the call.
    void InitAll();

    bool initializing() const { return m_state == State::INITIALIZING; }
    bool done() const { return m_state == State::DONE; }
    float progress() const;

private:
    void OnCreated() override;
    void Update(const engine::FrameTime& time) override;
    void Step();

    State m_state = State::IDLE;
    std::vector<engine::Ref<ManagerBase>> m_managers;
    std::size_t m_index = 0;
};

} // namespace foundation
