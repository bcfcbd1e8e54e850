/*
 * Turns game, store and ad events into named events for the attribution service. Enabling the
 * component connects the free functions below to their sources, and they all send through Track.
 * They keep no state between calls: each decides from its arguments, and from what it looks up,
 * whether there is anything to send.
 */
#include "engagement/attribution/AppsFlyerEventReporter.h"

#include "engine/text/Locale.h"
#include "foundation/profile/ProfilePlayer.h"
#include "platform/ads/AdService.h"
#include "platform/analytics/AttributionService.h"
#include "puzzle/worlds/LevelManager.h"
#include "services/store/StoreManager.h"
#include "tournament/TournamentManager.h"

#include <array>

namespace engagement {

using namespace engine;
using namespace foundation;
using namespace platform;

namespace {

constexpr int STAR_MILESTONE = 25;
/// Indexed by format.
constexpr std::array<std::string_view, 3> AD_TYPES{"banner", "interstitial", "rewarded"};

void Track(std::string_view name, const Json& values = Json::object()) {
    Shared<AttributionService>().TrackRichEvent(name, values);
}

// Only two modes count, and the first BASIC world is left out as the introduction. Names count
// from one: index 1 in BASIC ends in "_2", while index 0 in PREMIUM is sent and ends in "_1". A
// world that is not found sends nothing.
void OnWorldCompleted(GameMode mode, const std::string& worldID) {
    if (mode != GameMode::BASIC && mode != GameMode::PREMIUM)
        return;
    const puzzle::WorldProperties* world = puzzle::LevelManager::instance().GetWorld(mode, worldID);
    const bool isIntroduction = world && mode == GameMode::BASIC && world->index == 0;
    if (world && !isIntroduction)
        Track(fmt::format("world_completed_{}_{}", ModeName(mode), world->index + 1));
}

void OnStarCountChanged(int before, int after) {
    // Sends one event for each multiple of 25 passed: from 20 to 55 stars, milestones 1 and 2 give
    // 25 and 50. Starting at exactly 25 begins with milestone 2, so 25 is not sent again, and a
    // falling count sends nothing. A negative count is taken as 0; otherwise -30 would lead to an
    // event for 0 stars.
    for (int milestone = std::max(before, 0) / STAR_MILESTONE + 1; milestone <= after / STAR_MILESTONE; ++milestone)
        Track(fmt::format("stars_reached_{}", milestone * STAR_MILESTONE));
}

void OnTournamentCompleted(int /*league*/, int /*stars*/, int rank) {
    // The first three ranks are sent as they are, and the others by bracket: rank 2 gives "top_2",
    // rank 7 "top_10" and rank 11 "top_50".
    const int bracket = rank > 10 ? 50 : 10;
    Track(fmt::format("tournament_complete_top_{}", rank >= 1 && rank <= 3 ? rank : bracket));
}

/// With the device's decimal mark, and no group separators.
std::string FormatRevenue(double amount) {
    // fmt writes a point whatever the locale, so that is the mark to look for: 4.99 becomes "4,99"
    // where the device uses a comma.
    std::string text = fmt::to_string(amount);
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, Shared<Locale>().decimalMark());
    return text;
}

void OnPurchaseComplete(bool success, const Product& product) {
    if (!success || product.id().empty() || product.price.currency.empty())
        return;
    Track("af_purchase", {{"af_revenue", FormatRevenue(product.price.amount)},
                          {"af_currency", product.price.currency},
                          {"af_content_id", product.id()}});
}

std::string_view AdType(AdFormat format) {
    // A format without a name in the table makes at() throw instead of reading past the end.
    return AD_TYPES.at(static_cast<std::size_t>(format));
}

void TrackAd(std::string_view action, AdFormat format) {
    Track("i_ad", {{"i_action", action}, {"ad_type", AdType(format)}, {"ad_source", Shared<AdService>().network()}});
}

void OnAdClicked(AdFormat format) {
    // A tap on a banner sends "ce_banner" and then "i_ad"; a tap on a rewarded video sends only
    // "i_ad".
    if (format != AdFormat::REWARDED_VIDEO)
        Track(fmt::format("ce_{}", AdType(format)));
    TrackAd("tap", format);
}

} // namespace

void AppsFlyerEventReporter::OnEnabled() {
    ListenWhileEnabled(puzzle::LevelManager::events().OnWorldCompleted, OnWorldCompleted);
    ListenWhileEnabled(ProfilePlayer::events().OnStarCountChanged, OnStarCountChanged);
    ListenWhileEnabled(services::StoreManager::events().OnPurchaseComplete, OnPurchaseComplete);
    ListenWhileEnabled(tournament::TournamentManager::events().OnCompleted, OnTournamentCompleted);

    auto& ads = Shared<AdService>();
    ListenWhileEnabled(ads.OnAdOpened, [](AdFormat format) { TrackAd("shown", format); });
    ListenWhileEnabled(ads.OnAdClicked, OnAdClicked);
    ListenWhileEnabled(ads.OnRewardedVideoCompleted, [](const AdShow&) { Track("i_watch_ended"); });
}

} // namespace engagement
