/*
 * Runs the offer wall and banks its coins. Once called, `Init` is retried from `Update` until
 * consent and the switch are both there, then starts the service and moves to READY. `Show` stores
 * the two callbacks, and the service's events carry the state to SHOWING and back to READY. Coins
 * come separately, as currency answers queued in the profile, from which `ClaimReward` pays one at
 * a time.
 */
#include "services/ads/FyberOfferWallManager.h"

#include "foundation/audio/MusicManager.h"
#include "foundation/config/Config.h"
#include "foundation/profile/Profile.h"
#include "platform/Deployment.h"
#include "platform/ads/OfferWallService.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/rewards/Coins.h"

#include <cmath>

namespace services {

using namespace engine;
using namespace foundation;
using namespace platform;

namespace {

/// Version 1; notice was given; no opt-out; outside the limited service provider agreement.
constexpr std::string_view US_PRIVACY = "1YNN";

OfferWallService& offerWall() {
    return Shared<OfferWallService>();
}

// Rounds up, so that a fraction still pays: 2.1 becomes 3, while 0 stays 0.
int WholeCoins(double coins) {
    return ToCoins(std::ceil(coins));
}

void QueueReward(const CurrencyResponse& response) {
    if (WholeCoins(response.coins) == 0)
        return;
    // The amount is stored unrounded, and `ClaimReward` rounds it with the same `WholeCoins`.
    // Saving here, not at the claim, lets the reward outlast a restart in between.
    Profile::instance().offerWall().rewards.push_back(
        {response.coins, response.transactionID, response.currencyID, response.currencyName, response.defaultCurrency});
    Profile::instance().Save();
}

} // namespace

bool FyberOfferWallManager::IsFeatureEnabled() {
    return Config::instance().GetValue("ads.offerWall.enabled", false);
}

void FyberOfferWallManager::Init() {
    if (initialized())
        return;
    if (!Profile::instance().player().consentGranted || !IsFeatureEnabled()) {
        // Also the state while the feature is switched off, so `Update` keeps trying in that case
        // too.
        m_state = State::WAITING_FOR_CONSENT;
        return;
    }
    const Deployment& deployment = Shared<Deployment>();
    offerWall().GrantConsent(US_PRIVACY);
    offerWall().Start({deployment.offerWallAppId, AnalyticsManager::userID(), deployment.offerWallSecurityToken});
    offerWall().RequestCurrency();
    m_state = State::READY;
    SetInitialized();
}

void FyberOfferWallManager::Show(Callback onSuccess, Callback onError) {
    // The state stays READY until the service reports that the wall has started, and
    // `m_wallRequested` covers that gap. Without it, a second call would overwrite the callbacks
    // of the first.
    if (m_state != State::READY || m_wallRequested) {
        if (onError)
            onError();
        return;
    }
    m_closedCallback = std::move(onSuccess);
    m_errorCallback = std::move(onError);
    m_wallRequested = true;
    offerWall().Show();
}

void FyberOfferWallManager::CheckRewards() {
    if (m_state == State::READY && IsFeatureEnabled())
        offerWall().RequestCurrency();
}

bool FyberOfferWallManager::CanClaimReward() const {
    return m_state == State::READY && !Profile::instance().offerWall().rewards.empty();
}

int FyberOfferWallManager::ClaimReward() {
    if (!CanClaimReward())
        return 0;
    auto& rewards = Profile::instance().offerWall().rewards;
    const int coins = WholeCoins(rewards.front().coins);
    rewards.pop_front();
    if (coins > 0)
        GrantCoins(coins, "offerWall");
    return coins;
}

void FyberOfferWallManager::OnEnabled() {
    ListenWhileEnabled(offerWall().OnStarted, [this] { OnWallStarted(); });
    ListenWhileEnabled(offerWall().OnFinished, [this] { OnWallFinished(); });
    ListenWhileEnabled(offerWall().OnUnavailable, [this] { OnWallUnavailable(); });
    ListenWhileEnabled(offerWall().OnCurrencyEarned, QueueReward);
}

void FyberOfferWallManager::OnApplicationPause(bool paused) {
    if (!paused)
        CheckRewards();
}

void FyberOfferWallManager::Update(const FrameTime&) {
    if (m_state == State::WAITING_FOR_CONSENT)
        Init();
}

void FyberOfferWallManager::OnWallStarted() {
    MusicManager::instance().SetMuted(true);
    m_wallRequested = false;
    m_state = State::SHOWING;
}

void FyberOfferWallManager::OnWallFinished() {
    MusicManager::instance().SetMuted(false);
    m_state = State::READY;
    offerWall().RequestCurrency();
    // The member is emptied before the call, and the state is already READY, so the callback may
    // itself call `Show` without its new callback being wiped afterwards.
    if (const Callback onClosed = std::exchange(m_closedCallback, {}))
        onClosed();
}

void FyberOfferWallManager::OnWallUnavailable() {
    m_wallRequested = false;
    if (const Callback onError = std::exchange(m_errorCallback, {}))
        onError();
}

} // namespace services
