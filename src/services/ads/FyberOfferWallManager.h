#pragma once

#include "foundation/managers/ManagerBase.h"

#include <functional>

namespace services {

/// Shows the wall of offers that earn coins, and keeps what was earned in the profile until a screen claims it.
class FyberOfferWallManager : public foundation::Manager<FyberOfferWallManager> {
public:
    enum class State { INITIAL, READY, SHOWING, WAITING_FOR_CONSENT };
    using Callback = std::function<void()>;

    /// Whether the configuration has the feature switched on.
    static bool IsFeatureEnabled();

    /// Starts the service as soon as the feature is on and the player has consented.
    void Init() override;
    State state() const { return m_state; }

    /// Exactly one of the callbacks follows: `onSuccess` once the wall has been shown and closed.
    void Show(Callback onSuccess, Callback onError);

    /// Asks the service for newly earned coins. It does nothing while the feature is off.
    void CheckRewards();
    bool CanClaimReward() const;
    /// Pays the oldest reward and gives its amount; 0 when there is none.
    int ClaimReward();

private:
    void OnEnabled() override;
    void OnApplicationPause(bool paused) override;
    void Update(const engine::FrameTime& time) override;

    void OnWallStarted();
    void OnWallFinished();
    void OnWallUnavailable();

    State m_state = State::INITIAL;
    Callback m_closedCallback;
    Callback m_errorCallback;
    bool m_wallRequested = false;
};

} // namespace services
