#pragma once

#include "engine/scene/SceneObject.h"
#include "platform/Sheet.h"
#include "platform/ads/AdService.h"

namespace platform {

/// Placeholder ads made of the game's own pictures. The banner goes into the scene's object "BannerArea".
class HouseAds : public AdService {
public:
    void Start() override { m_started = true; }
    /// They use no data about the player.
    void GrantConsent() override {}
    std::string_view network() const override { return "house"; }

    bool adsRemoved() const override { return m_adsRemoved; }
    void RemoveAds() override;
    void RestoreAds() override { m_adsRemoved = false; }

    void ShowBanner() override;
    bool IsInterstitialReady() override { return m_started && !m_adsRemoved; }
    void ShowInterstitial() override;
    bool IsRewardedVideoReady() override { return m_started; }
    void ShowRewardedVideo(std::string_view placement) override;

private:
    bool OpenCard(AdFormat format, std::string_view prefab, Sheet::EndedCallback onEnded);

    engine::Ref<engine::SceneObject> m_banner;
    engine::Subscription m_bannerClicks;
    engine::Subscription m_cardClicks;
    bool m_started = false;
    bool m_adsRemoved = false;
};

} // namespace platform
