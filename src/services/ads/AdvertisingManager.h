#pragma once

#include "engine/time/DateTime.h"
#include "foundation/managers/ManagerBase.h"
#include "platform/ads/AdService.h"
#include "ui/menus/InputBlocker.h"

#include <functional>

namespace services {

/// Decides whether and when an ad may show, and keeps the music silent while a full-screen one does.
class AdvertisingManager : public foundation::Manager<AdvertisingManager>, private ui::InputBlocker {
public:
    enum class State { IDLE, INTERSTITIAL, REWARDED_VIDEO };
    using Callback = std::function<void(const platform::AdShow&)>;

    struct Events {
        engine::Event<> OnBannerShown;
        /// These two follow the callback of an ad that ran to its end.
        engine::Event<> OnInterstitialShown;
        engine::Event<> OnRewardedVideoShown;
    };
    static Events& events() { return engine::Shared<Events>(); }

    static constexpr auto INTERSTITIAL_PAUSE_THRESHOLD = engine::TimeSpan::FromSeconds(30);
    static constexpr auto REWARDED_VIDEO_CHECK_INTERVAL = engine::TimeSpan::FromSeconds(1);

    /// Tells the ad service what the profile says about ad removal and consent. It needs no instance.
    static void SyncToProfile();

    void Init() override;

    bool adsEnabled() const;
    /// Follows the profile, after a purchase that removes ads.
    void RefreshAdsEnabled();

    bool CanShowBanner() const;
    /// The banner stays until ads are removed.
    void ShowBanner();
    bool bannerShowing() const { return m_bannerShowing; }

    bool CanShowInterstitial() const;
    /// False, and no callback will come, when none may show.
    bool ShowInterstitial(Callback onCompleted = {});
    /// Replaces the running wait: the next interstitial may come after `delay` seconds.
    void DelayInterstitial(float delay);

    /// Unless forced, the service is asked at most once a second.
    bool CanShowRewardedVideo(bool forceCheck = false);
    /// False, and no callback will come, when none may show. A video that fails counts as skipped.
    bool ShowRewardedVideo(Callback onCompleted, Callback onSkipped, std::string_view placement = {});

    bool fullScreenAdShowing() const { return m_state != State::IDLE; }

    /// Cleared before sending the player away, it spares them the interstitial of one return.
    bool showInterstitialOnResume() const { return m_showInterstitialOnResume; }
    void SetShowInterstitialOnResume(bool show) { m_showInterstitialOnResume = show; }

private:
    void OnApplicationPause(bool paused) override;
    bool blocksInput() const override { return fullScreenAdShowing(); }

    void BeginFullScreenAd(State state);
    /// Undoes `BeginFullScreenAd`. Later reports of the same show are not heard.
    void EndFullScreenAd();
    void OfferResumeInterstitial();

    State m_state = State::IDLE;
    std::vector<engine::Subscription> m_showReports;
    engine::DateTime m_pauseTimestamp;
    engine::DateTime m_interstitialShownTimestamp;
    engine::TimeSpan m_interstitialMinimumInterval;
    engine::DateTime m_rewardedVideoCheckTimestamp;
    bool m_rewardedVideoAvailable = false;
    bool m_showInterstitialOnResume = true;
    bool m_bannerShowing = false;
};

} // namespace services
