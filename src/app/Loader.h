#pragma once

#include "engine/Runtime.h"
#include "engine/core/TimedState.h"
#include "engine/scene/Component.h"

namespace app {

/// Brings the game up, a step per frame so that the loading bar keeps moving, then shows the first screen and destroys
/// its own object. The order is binding: a new profile reads the configuration, and the managers read both.
class Loader : public engine::Component {
public:
    enum class State {
        INITIAL,
        LOADING_CONFIG,
        LOADING_CONFIG_DELAY,
        LOADING_REMOTE_CONFIG,
        LOADING_REMOTE_CONFIG_DELAY,
        LOADING_PROFILE,
        LOADING_PROFILE_DELAY,
        INITIALIZING_PLUGINS,
        LOADING_MAIN,
        LOADING_MAIN_DELAY,
        INITIALIZING_MANAGERS,
        INITIALIZING_MANAGERS_DELAY,
        DONE,
        ERROR
    };

    State state() const { return m_state; }
    bool done() const { return m_state == State::DONE; }
    /// The loading bar's value, from 0 to 1.
    float progress() const;

    /// For an alert about a start that cannot go on: every button quits.
    void OnAlertCompleteHandler(int /*buttonIndex*/) { engine::runtime().Quit(); }

private:
    void OnCreated() override;
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);
    bool stepFinished() const;
    float stepProgress() const;

    engine::TimedState<State> m_state{State::INITIAL};
    double m_lastUpdateTime = 0;
    std::shared_ptr<const engine::SceneLoad> m_mainLoadingStatus;
};

} // namespace app
