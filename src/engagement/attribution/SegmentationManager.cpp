/*
 * Updates the segmentation part of the profile from three sources: the conversion data, finished
 * purchases and rewarded videos. Init connects the free functions below to those events, and each
 * saves the profile as soon as it has changed the record.
 */
#include "engagement/attribution/SegmentationManager.h"

#include "engagement/attribution/AppsFlyerTrackerCallbacks.h"
#include "engagement/attribution/ConversionData.h"
#include "engine/Runtime.h"
#include "engine/time/Clock.h"
#include "foundation/profile/Profile.h"
#include "foundation/utils/Numbers.h"
#include "services/ads/AdvertisingManager.h"
#include "services/store/StoreManager.h"

namespace engagement {

using namespace engine;
using namespace foundation;
using namespace platform;

namespace {

ProfileSegmentation& Record() {
    return Profile::instance().segmentation();
}

// Data that cannot be parsed leaves the recorded origin as it was. Otherwise channel and campaign
// are replaced together, so a campaign missing from the new data clears the old one.
void HandleAttribution(const std::string& data) {
    const auto conversion = ConversionData::Parse(data);
    if (!conversion)
        return;
    Record().originChannel = conversion->channel();
    Record().originCampaign = conversion->campaign();
    Profile::instance().Save();
}

void RecordPurchase(bool success, const Product& product) {
    const auto isVIP = [](const Payout& payout) { return payout.Is(Payout::Type::ITEM, "vip"); };
    // A single "vip" item among the payouts is enough to keep a purchase out of both the count and
    // the date.
    if (!success || product.id().empty() || std::ranges::any_of(product.definition.payouts, isVIP))
        return;
    Utils::Increment(Record().totalPurchaseCount);
    Record().lastPurchaseDate = runtime().clock().utcNow();
    Profile::instance().Save();
}

void OnRewardedVideoShown() {
    Utils::Increment(Record().rewardedVideosWatched);
    Profile::instance().Save();
}

} // namespace

void SegmentationManager::Init() {
    // Set here but never cleared, so the mark outlasts the subscription.
    if (Profile::instance().subscription().subscribed)
        Record().wasSubscriber = true;
    // This may call HandleAttribution before it returns, so the profile must be usable by now. The
    // result is kept in a member because later arrivals are heard only while it is held.
    m_conversionData = AppsFlyerTrackerCallbacks::WhenConversionDataIsKnown(HandleAttribution);
    Listen(services::AdvertisingManager::events().OnRewardedVideoShown, OnRewardedVideoShown);
    Listen(services::StoreManager::events().OnPurchaseComplete, RecordPurchase);
    SetInitialized();
}

} // namespace engagement
