#pragma once

#include "engine/core/TimedState.h"
#include "engine/net/HttpClient.h"
#include "engine/time/DateTime.h"
#include "foundation/managers/ManagerBase.h"

namespace foundation {

/// A clock that the player cannot move: the time server's last answer plus the real time since.
/// It asks again some time after a failure, and whenever the application comes back from a pause.
class OnlineTimeManager : public Manager<OnlineTimeManager> {
public:
    enum class State { INITIAL, GETTING_ONLINE_TIME, ONLINE, ERROR };

    static constexpr float RETRY_INTERVAL = 10;

    struct Events {
        engine::Event<> OnConnected;
        engine::Event<> OnConnectionFailed;
    };
    static Events& events() { return engine::Shared<Events>(); }

    void Init() override;
    /// Asks again, unless a request is under way.
    void Retry();

    bool ready() const { return m_state == State::ONLINE; }
    /// Before the first answer these count from the earliest date, so test `ready` first.
    engine::DateTime utcNow() const;
    engine::DateTime now() const { return utcNow().ToLocal(); }

    /// Both leave the time as it is unless the clock is ready.
    engine::DateTime ServerToDevice(engine::DateTime time) const { return time - offset(); }
    engine::DateTime DeviceToServer(engine::DateTime time) const { return time + offset(); }

private:
    void Update(const engine::FrameTime& time) override;
    void OnApplicationPause(bool paused) override;
    void SetState(State state);
    void TakeAnswer();
    engine::TimeSpan offset() const;

    engine::TimedState<State> m_state{State::INITIAL};
    engine::HttpRequest m_request;
    engine::DateTime m_serverTime;
    double m_syncTimeSinceStartup = 0;
};

} // namespace foundation
