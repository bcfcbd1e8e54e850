#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace platform {

enum class AdFormat { BANNER, INTERSTITIAL, REWARDED_VIDEO };

/// Where a full-screen ad came from, and where it was shown.
struct AdShow {
    std::string network;
    /// Empty for the default placement.
    std::string placement;
};

/// Shows ads on request. It has no rules of its own about when.
class AdService {
public:
    virtual ~AdService() = default;

    /// No ad is ready before this.
    virtual void Start() = 0;
    virtual void GrantConsent() = 0;
    /// The name, in lower case, of the network that serves the ads.
    virtual std::string_view network() const = 0;

    virtual bool adsRemoved() const = 0;
    /// Takes the banner away and ends interstitials. Videos that the player asks for stay on offer.
    virtual void RemoveAds() = 0;
    virtual void RestoreAds() = 0;

    virtual void ShowBanner() = 0;
    virtual bool IsInterstitialReady() = 0;
    /// Always ends in `OnInterstitialCompleted`.
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedVideoReady() = 0;
    /// Always ends in exactly one of the three rewarded-video events.
    virtual void ShowRewardedVideo(std::string_view placement) = 0;

    engine::Event<> OnAdsRemoved;
    engine::Event<AdFormat> OnAdOpened;
    engine::Event<AdFormat> OnAdClicked;
    engine::Event<const AdShow&> OnInterstitialCompleted;
    engine::Event<const AdShow&> OnRewardedVideoCompleted;
    engine::Event<const AdShow&> OnRewardedVideoSkipped;
    engine::Event<> OnRewardedVideoFailed;
};

} // namespace platform
