#pragma once

#include "engine/core/TimedState.h"
#include "engine/net/HttpClient.h"
#include "engine/time/TimeSpan.h"
#include "foundation/UpdateAction.h"
#include "foundation/managers/ManagerBase.h"

#include <optional>

namespace services {

/// Asks the content server, at most once a day, whether the running version should be updated.
class VersionUpdateManager : public foundation::Manager<VersionUpdateManager> {
public:
    using Action = foundation::UpdateAction;
    enum class State { INITIAL, RETRIEVING, DONE, ERROR };

    static constexpr std::string_view URL_PATH = "/lumbrix/live/versions.json";
    static constexpr float RETRY_INTERVAL = 300;
    static constexpr auto VERSION_CHECK_INTERVAL = engine::TimeSpan::FromHours(24);

    static Action ParseAction(std::string_view text) { return foundation::ParseAction(text); }
    /// What the server's answer asks of the running version; nothing when it is not JSON.
    static std::optional<Action> ParseResponse(std::string_view text);

    void Init() override;
    State state() const { return m_state; }
    bool ready() const { return m_state == State::DONE; }

    /// Whether the player must update. An earlier run's answer counts while the server is silent.
    bool HandleMandatoryUpdate() const;
    /// Whether to suggest an update now. A true answer counts as having done so.
    bool HandleSuggestedUpdate();

private:
    void Update(const engine::FrameTime& time) override;
    void SetState(State state);

    engine::TimedState<State> m_state{State::INITIAL};
    engine::HttpRequest m_request;
};

} // namespace services
