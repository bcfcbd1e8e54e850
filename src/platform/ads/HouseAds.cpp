/*
 * Serves ads from the game's own prefabs: a banner placed in the scene, and full-screen cards
 * opened through OpenCard. A card's end comes back through the callback given to it, which raises
 * the closing event for its format. If no card could be made, that callback is never called by a
 * card, so the Show method raises a closing event itself.
 */
#include "platform/ads/HouseAds.h"

#include "engine/Runtime.h"
#include "engine/controls/Button.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "platform/ads/HouseCard.h"

namespace platform {

using namespace engine;

void HouseAds::RemoveAds() {
    m_adsRemoved = true;
    if (m_banner)
        m_banner->Destroy();
    OnAdsRemoved.Raise();
}

void HouseAds::ShowBanner() {
    if (m_banner || m_adsRemoved)
        return;
    Log::CatchErrors("Could not show the banner", [this] {
        auto& button = Instantiate<Button>("Prefabs/Platform/Banner", runtime().scene().root().Get("BannerArea"));
        m_banner = button.object();
        m_bannerClicks = button.OnClick.Subscribe([this] { OnAdClicked.Raise(AdFormat::BANNER); });
        OnAdOpened.Raise(AdFormat::BANNER);
    });
}

void HouseAds::ShowInterstitial() {
    const auto complete = [this](bool) { OnInterstitialCompleted.Raise({std::string(network()), ""}); };
    if (!OpenCard(AdFormat::INTERSTITIAL, "Prefabs/Platform/Interstitial", complete))
        complete(false);
}

void HouseAds::ShowRewardedVideo(std::string_view placement) {
    // The network and placement are copied into the callback, because the string view may no
    // longer be valid when the card closes.
    const auto report = [this, show = AdShow{std::string(network()), std::string(placement)}](bool watched) {
        (watched ? OnRewardedVideoCompleted : OnRewardedVideoSkipped).Raise(show);
    };
    if (!OpenCard(AdFormat::REWARDED_VIDEO, "Prefabs/Platform/RewardedVideo", report))
        OnRewardedVideoFailed.Raise();
}

bool HouseAds::OpenCard(AdFormat format, std::string_view prefab, Sheet::EndedCallback onEnded) {
    HouseCard* card = HouseCard::Open(prefab, std::move(onEnded));
    if (!card)
        return false;
    m_cardClicks = card->OnClicked.Subscribe([this, format] { OnAdClicked.Raise(format); });
    OnAdOpened.Raise(format);
    return true;
}

} // namespace platform
