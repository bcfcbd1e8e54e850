/*
 * Decides when banners, interstitials and rewarded videos may appear, and passes the showing on to
 * the platform's ad service. A full-screen ad takes `m_state` out of `IDLE` and mutes the music,
 * then waits for a report from the service; `EndFullScreenAd` undoes both before the caller's
 * callback runs. The subscriptions for these reports live in `m_showReports` while the ad is on.
 * Whether ads are removed is held by the service, which `SyncToProfile` brings in line with the
 * profile.
 */
#include "services/ads/AdvertisingManager.h"

#include "engine/Runtime.h"
#include "engine/time/Clock.h"
#include "foundation/audio/MusicManager.h"
#include "foundation/config/Config.h"
#include "foundation/profile/Profile.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/store/VIPManager.h"

namespace services {

using namespace engine;
using namespace foundation;
using namespace platform;

namespace {

AdService& service() {
    return Shared<AdService>();
}

DateTime now() {
    return runtime().clock().utcNow();
}

// Compares stars, although the keys passed in speak of a level. Without a configured value the
// threshold is 0.
bool HasStarsFor(std::string_view thresholdKey) {
    return Profile::instance().player().stars() >= Config::instance().GetAmount(thresholdKey, 0);
}

} // namespace

void AdvertisingManager::SyncToProfile() {
    const ProfilePlayer& player = Profile::instance().player();
    if (player.adsRemoved || VIPManager::member())
        service().RemoveAds();
    else
        service().RestoreAds();

    // Also for a player without ads, who still gets reminders and may ask for videos.
    if (player.consentGranted) {
        service().GrantConsent();
        Shared<NotificationScheduler>().GrantConsent();
    }
}

void AdvertisingManager::Init() {
    m_interstitialMinimumInterval =
        TimeSpan::FromSeconds(Config::instance().GetAmount("ads.interstitials.minimumInterval", 20.0f));
    SetInitialized();
}

bool AdvertisingManager::adsEnabled() const {
    return !service().adsRemoved();
}

void AdvertisingManager::RefreshAdsEnabled() {
    SyncToProfile();
    // Clearing the flag lets `ShowBanner` work again if ads are restored later.
    if (!adsEnabled())
        m_bannerShowing = false;
}

bool AdvertisingManager::CanShowBanner() const {
    return !m_bannerShowing && adsEnabled() && HasStarsFor("ads.banners.minimumLevel");
}

void AdvertisingManager::ShowBanner() {
    if (!CanShowBanner())
        return;
    m_bannerShowing = true;
    service().ShowBanner();
    events().OnBannerShown.Raise();
}

bool AdvertisingManager::CanShowInterstitial() const {
    return m_state == State::IDLE && adsEnabled() && service().IsInterstitialReady() &&
           now() - m_interstitialShownTimestamp > m_interstitialMinimumInterval &&
           HasStarsFor("ads.interstitials.minimumLevel");
}

bool AdvertisingManager::ShowInterstitial(Callback onCompleted) {
    if (!CanShowInterstitial())
        return false;
    // Counted from the start of the ad, so its own running time is part of the interval.
    m_interstitialShownTimestamp = now();
    BeginFullScreenAd(State::INTERSTITIAL);
    const auto complete = [this, onCompleted = std::move(onCompleted)](const AdShow& show) {
        // Comes first, so that the callback finds the state `IDLE` and may start another ad.
        EndFullScreenAd();
        if (onCompleted)
            onCompleted(show);
        events().OnInterstitialShown.Raise();
    };
    // Subscribed before the ad is shown, so that no report can be missed.
    m_showReports.push_back(service().OnInterstitialCompleted.Subscribe(complete));
    service().ShowInterstitial();
    return true;
}

void AdvertisingManager::DelayInterstitial(float delay) {
    // Shifts the time of the last ad so that the usual check ends after `delay`. With an interval
    // of 20 and a delay of 30 it lies 10 seconds ahead, and more than 20 have passed since then
    // once 30 are over.
    m_interstitialShownTimestamp = now() - m_interstitialMinimumInterval + TimeSpan::FromSeconds(delay);
}

// Between checks the service's last answer is reused; `forceCheck` asks anew.
bool AdvertisingManager::CanShowRewardedVideo(bool forceCheck) {
    if (forceCheck || now() - m_rewardedVideoCheckTimestamp >= REWARDED_VIDEO_CHECK_INTERVAL) {
        m_rewardedVideoAvailable = service().IsRewardedVideoReady();
        m_rewardedVideoCheckTimestamp = now();
    }
    return m_state == State::IDLE && m_rewardedVideoAvailable;
}

bool AdvertisingManager::ShowRewardedVideo(Callback onCompleted, Callback onSkipped, std::string_view placement) {
    if (!CanShowRewardedVideo(true))
        return false;

    const auto complete = [this, onCompleted = std::move(onCompleted)](const AdShow& show) {
        EndFullScreenAd();
        DelayInterstitial(Config::instance().GetAmount("ads.rewardedVideo.gracePeriod", 0.0f));
        if (onCompleted)
            onCompleted(show);
        events().OnRewardedVideoShown.Raise();
    };
    const auto skip = [this, onSkipped = std::move(onSkipped)](const AdShow& show) {
        EndFullScreenAd();
        if (onSkipped)
            onSkipped(show);
    };
    const auto fail = [this, skip] {
        // Makes the stored answer count as outdated, so the next check asks the service again. For
        // the caller, a failure then looks like a skipped video.
        m_rewardedVideoCheckTimestamp = {};
        skip({std::string(service().network()), ""});
    };

    BeginFullScreenAd(State::REWARDED_VIDEO);
    m_showReports.push_back(service().OnRewardedVideoCompleted.Subscribe(complete));
    m_showReports.push_back(service().OnRewardedVideoSkipped.Subscribe(skip));
    m_showReports.push_back(service().OnRewardedVideoFailed.Subscribe(fail));
    service().ShowRewardedVideo(placement);
    return true;
}

void AdvertisingManager::BeginFullScreenAd(State state) {
    m_state = state;
    MusicManager::instance().SetMuted(true);
}

void AdvertisingManager::EndFullScreenAd() {
    // Drops all the reports of this ad together, so a video that was completed cannot also count
    // as skipped.
    m_showReports.clear();
    m_state = State::IDLE;
    MusicManager::instance().SetMuted(false);
}

void AdvertisingManager::OnApplicationPause(bool paused) {
    if (paused)
        m_pauseTimestamp = now();
    else if (initialized() && now() - m_pauseTimestamp > INTERSTITIAL_PAUSE_THRESHOLD && CanShowInterstitial())
        OfferResumeInterstitial();
}

void AdvertisingManager::OfferResumeInterstitial() {
    // A player who follows a reminder is greeted with its reward instead.
    NotificationManager* reminders = NotificationManager::FindInstance();
    if (reminders && !reminders->notifications().empty())
        return;
    // `std::exchange` returns the old value: while the flag is false, this resume just sets it and
    // shows nothing, and later ones go on to the ad.
    if (!std::exchange(m_showInterstitialOnResume, true))
        return;
    AnalyticsManager::instance().ReportEvent("adStarted", {{"adType", "interstitial"}, {"adName", "appResume"}});
    ShowInterstitial();
}

} // namespace services
