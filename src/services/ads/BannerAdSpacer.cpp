/*
 * Keeps a stretched object above the foot of the canvas. `Update` checks on each frame whether the
 * space is taken and moves the edge on a change; the two events do so without waiting for a frame.
 */
#include "services/ads/BannerAdSpacer.h"

#include "engine/templates/Properties.h"
#include "foundation/profile/Profile.h"
#include "services/ads/AdvertisingManager.h"

namespace services {

using namespace engine;

void BannerAdSpacer::SetVisible(bool visible) {
    m_visible = visible;

    Placement placement = object().placement();
    // Only the bottom edge moves, to `m_offset` or 0. With pivot 0.5, position 0 and size 0, the
    // lift is 130: size -130 and position 65 put the bottom at 130 and leave the top at 0.
    const float bottom = placement.anchoredPosition.y - placement.sizeDelta.y * placement.pivot.y;
    const float lift = (visible ? m_offset : 0) - bottom;
    placement.sizeDelta.y -= lift;
    placement.anchoredPosition.y += lift * (1 - placement.pivot.y);
    object().SetPlacement(placement);
}

void BannerAdSpacer::Configure(Properties& properties) {
    properties.Read("offset", m_offset);
}

void BannerAdSpacer::OnEnabled() {
    ListenWhileEnabled(Shared<platform::AdService>().OnAdsRemoved, [this] { SetVisible(false); });
    ListenWhileEnabled(AdvertisingManager::events().OnBannerShown, [this] { SetVisible(true); });
    FollowBanner();
}

void BannerAdSpacer::FollowBanner() {
    const AdvertisingManager* ads = AdvertisingManager::FindInstance();
    const bool taken = (ads && ads->bannerShowing()) ||
                       foundation::Profile::instance().saveFailure() != foundation::Profile::SaveFailure::NONE;
    if (taken != m_visible)
        SetVisible(taken);
}

} // namespace services
