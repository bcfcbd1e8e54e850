/*
 * Starts a game with `ServedGame`, raises the events that its stores, ads, worlds and tournaments
 * would raise, and checks the player's profile and the events that the server received. The first
 * test needs no game and checks only how conversion data is turned into a record. Tables of cases
 * mostly run against one game, so a row may build on the state left by the rows above it. A
 * restart shows what was saved, and `Step` gives reports time to arrive before they are read.
 */
#include "ServedGame.h"
#include "engagement/attribution/AppsFlyerEventReporter.h"
#include "engagement/attribution/AppsFlyerTrackerCallbacks.h"
#include "engagement/attribution/ConversionData.h"
#include "engine/core/Version.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "platform/ads/AdService.h"
#include "puzzle/worlds/LevelManager.h"
#include "services/ads/AdvertisingManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/store/StoreManager.h"
#include "tournament/TournamentManager.h"

#include <gtest/gtest.h>

using namespace engagement;
using namespace engine;
using namespace foundation;
using namespace platform;
using services::StoreManager;

namespace {

// Returns a function that raises the event later, when its row is reached. It holds copies of both
// arguments, so the temporary products in the tables stay valid. The store itself takes no part.
auto Purchase(bool success, Product product) {
    return [=] { StoreManager::events().OnPurchaseComplete.Raise(success, product); };
}

// The amount and the price text are written differently, so a report shows which of the two it was
// made from.
Product Selling(Payout::Type type, std::string subType) {
    return {.definition = {.id = "offer", .payouts = {{.type = type, .subType = std::move(subType)}}},
            .price = {.amount = 1234.5, .currency = "EUR", .text = "1.234,50 €"}};
}

TEST(ConversionData, BecomesTheAttributionRecord) {
    // The rows fix these rules: the status is read in any case and stored in capitals; a true
    // Facebook flag, even as text, wins over the media source; numbers become text; unknown keys
    // are dropped. The currency comes from the end of the key and the cents are divided by 100, so
    // "250" under `cost_cents_USD` gives 2.5 USD. A cost that is no number leaves no record at
    // all.
    const std::pair<const char*, const char*> cases[] = {
        {"{}", R"({"acquisitionChannel": "unknown"})"},
        {R"({"af_status": "oRganic"})", R"({"acquisitionChannel": "organic", "afAttrStatus": "ORGANIC"})"},
        {R"({"af_status": "Non-organic"})", R"({"acquisitionChannel": "unknown", "afAttrStatus": "NON-ORGANIC"})"},
        {R"({"is_fb": "True", "media_source": "m"})",
         R"({"acquisitionChannel": "facebook", "afAttrMediaSource": "m", "afAttrIsFacebook": true})"},
        {R"({"is_fb": false, "media_source": "m", "af_message": "a", "campaign": "b", "clickid": 3, "af_siteid": "d",
             "af_sub1": "1", "af_sub2": "2", "af_sub3": "3", "af_sub4": "4", "af_sub5": "5", "click_time": "e",
             "install_time": "f", "agency": "g", "ad_id": "h", "campaign_id": "i", "adset": "j", "adset_id": "k",
             "cost_cents_USD": "250", "other": 1})",
         R"({"acquisitionChannel": "m", "afAttrMessage": "a", "afAttrMediaSource": "m", "afAttrCampaign": "b",
             "afAttrClickID": "3", "afAttrSiteID": "d", "afAttrSub1": "1", "afAttrSub2": "2", "afAttrSub3": "3",
             "afAttrSub4": "4", "afAttrSub5": "5", "afAttrClickTime": "e", "afAttrInstallTime": "f", "afAttrAgency": "g",
             "afAttrIsFacebook": false, "afAttrAdID": "h", "afAttrCampaignID": "i", "afAttrAdsetName": "j",
             "afAttrAdsetID": "k", "afAttrCostValue": 2.5, "afAttrCostCurrency": "USD"})"},
        {R"({"cost_cents_USD": "2 dollars"})", "null"},
    };
    // `value()` demands that every row can be parsed, while a missing record becomes JSON null and
    // so matches the "null" of the last row.
    for (const auto& [data, record] : cases)
        EXPECT_EQ(ConversionData::Parse(data).value().ToAttributionRecord().value_or(Json()), ParseJson(record));
}

TEST(Attribution, TheOriginReachesTheProfileAndTheAnalyticsWhetherItComesEarlyOrLate) {
    ServedGame early(R"({"conversionData": {"media_source": "newsletter", "campaign": "spring"}})");
    EXPECT_EQ(early.profile().segmentation().originChannel, "newsletter");
    EXPECT_EQ(early.profile().segmentation().originCampaign, "spring");
    EXPECT_EQ(early.Received("appsFlyerAttribution").size(), 1u);
    // The first game is closed before the second starts, since `runtime()` takes no argument and
    // can name only one running game.
    early.Quit();

    // Reports now go to an address with a false path, so the profile has to be filled without the
    // server's help.
    const auto unreachable = [](Runtime&) { Shared<Deployment>().collectServer += "/nowhere"; };
    ServedGame late("{}", {.prepare = unreachable});
    struct Case {
        const char* data;
        const char* channel;
        const char* campaign;
    };
    // The order of the rows counts, because each starts from the profile that the last one left.
    // Empty or unreadable data changes nothing, so "facebook" and "c" survive the broken JSON.
    // Readable data replaces both fields: the organic row clears the campaign, though its cost
    // cannot be read, and the last row sets the channel back to "unknown".
    for (const auto& [data, channel, campaign] : {
             Case{"", "", ""},
             {R"({"is_fb": "TRUE", "media_source": "m", "campaign": "c"})", "facebook", "c"},
             {"{not JSON", "facebook", "c"},
             {R"({"af_status": "Organic", "cost_cents_USD": "?"})", "organic", ""},
             {R"({"campaign": 7})", "unknown", "7"},
         }) {
        runtime().scene().FindFirst<AppsFlyerTrackerCallbacks>()->DidReceiveConversionData(data);
        EXPECT_EQ(late.profile().segmentation().originChannel, channel) << data;
        EXPECT_EQ(late.profile().segmentation().originCampaign, campaign) << data;
    }
    late.Restart();
    EXPECT_EQ(late.profile().segmentation().originCampaign, "7");
}

TEST(Attribution, TheSegmentationRecordCountsAndSaves) {
    // The player starts as a subscriber and stops being one in the first row; `wasSubscriber` has
    // to stay true through every restart after that.
    ServedGame game("{}", {.profile = [](Profile& profile) { profile.subscription().subscribed = true; }});
    struct Case {
        std::function<void()> happen;
        int purchases;
        int videos;
    };
    DateTime lastPurchase;
    int purchasesBefore = 0;
    // The numbers are running totals, not steps. A failed purchase, a product without payouts and
    // the "vip" item add nothing, while coins and "removeAds" each add one.
    for (const auto& [happen, purchases, videos] : {
             Case{Purchase(false, Selling(Payout::Type::CURRENCY, "coins")), 0, 0},
             {Purchase(true, {}), 0, 0},
             {Purchase(true, Selling(Payout::Type::CURRENCY, "coins")), 1, 0},
             {Purchase(true, Selling(Payout::Type::ITEM, "vip")), 1, 0},
             {Purchase(true, Selling(Payout::Type::ITEM, "removeAds")), 2, 0},
             {[] { services::AdvertisingManager::events().OnRewardedVideoShown.Raise(); }, 2, 1},
         }) {
        game.profile().subscription().subscribed = false;
        happen();
        // `exchange` stores the new total and returns the old one, so the date moves only when the
        // total grows: from 0 to 1 and from 1 to 2, but not in the "vip" row, where it stays at 1.
        if (purchases > std::exchange(purchasesBefore, purchases))
            lastPurchase = game.clock().utcNow();
        // Restarting before the checks means that they read what was saved, not what was still in
        // memory.
        game.Restart();
        const ProfileSegmentation& record = game.profile().segmentation();
        EXPECT_EQ(record.totalPurchaseCount, purchases);
        EXPECT_EQ(record.lastPurchaseDate.Format(), lastPurchase.Format());
        EXPECT_EQ(record.rewardedVideosWatched, videos);
        EXPECT_TRUE(record.wasSubscriber);
    }
}

TEST(Attribution, GameEventsReachTheServerAsItsEvents) {
    // The German locale explains the decimal comma in the expected revenue, "1234,5".
    ServedGame game("{}", {}, "de_DE");
    auto& reporter = *runtime().scene().FindFirst<AppsFlyerEventReporter>();
    // Ends switched on after two rounds of off and on. If switching on added its listeners twice,
    // the rows below would receive their events twice.
    for (const bool enabled : {false, true, false, true})
        reporter.SetEnabled(enabled);

    auto& ads = Shared<AdService>();
    // The id is looked up while the table is built, and an index beyond the list gives an id that
    // no world has. Reported numbers count from 1, so index 1 becomes "basic_2".
    const auto world = [](GameMode mode, std::size_t index) {
        const auto& worlds = puzzle::LevelManager::instance().GetWorlds(mode);
        return [mode, id = index < worlds.size() ? worlds[index].id : "unknown"] {
            puzzle::LevelManager::events().OnWorldCompleted.Raise(mode, id);
        };
    };
    // An event is due for each threshold above `before` and up to `after`: going from 24 to 51
    // passes 25 and 50, while going from 25 to 26 passes none, as 25 was already reached.
    const auto stars = [](int before, int after) {
        return [=] { ProfilePlayer::events().OnStarCountChanged.Raise(before, after); };
    };
    // A rank falls into the smallest group that holds it: 3 is in the top 3, 4 and 10 in the top
    // 10, and 11 in the top 50.
    const auto rank = [](int rank) {
        return [=] { tournament::TournamentManager::events().OnCompleted.Raise(1, 20, rank); };
    };
    // The parameters stand in alphabetical order because the JSON object they are read from sorts
    // its keys.
    const auto ad = [&](const char* action, const char* type) {
        return fmt::format("i_ad ad_source={} ad_type={} i_action={}", ads.network(), type, action);
    };

    const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
        {world(GameMode::BASIC, 0), {}},
        {world(GameMode::BASIC, 1), {"world_completed_basic_2"}},
        {world(GameMode::BASIC, 999), {}},
        {world(GameMode::PREMIUM, 0), {"world_completed_premium_1"}},
        {world(GameMode::DAILY, 1), {}},
        {world(GameMode::WEEKLY, 1), {}},
        {stars(24, 51), {"stars_reached_25", "stars_reached_50"}},
        {stars(74, 75), {"stars_reached_75"}},
        {stars(25, 26), {}},
        {stars(51, 25), {}},
        {stars(-1, 0), {}},
        {rank(1), {"tournament_complete_top_1"}},
        {rank(3), {"tournament_complete_top_3"}},
        {rank(4), {"tournament_complete_top_10"}},
        {rank(10), {"tournament_complete_top_10"}},
        {rank(11), {"tournament_complete_top_50"}},
        {Purchase(true, Selling(Payout::Type::CURRENCY, "coins")),
         {"af_purchase af_content_id=offer af_currency=EUR af_revenue=1234,5"}},
        {Purchase(false, Selling(Payout::Type::CURRENCY, "coins")), {}},
        {Purchase(true, {.definition = {.id = "unpriced"}}), {}},
        {[&] { ads.OnAdOpened.Raise(AdFormat::BANNER); }, {ad("shown", "banner")}},
        {[&] { ads.OnAdClicked.Raise(AdFormat::BANNER); }, {"ce_banner", ad("tap", "banner")}},
        {[&] { ads.OnAdOpened.Raise(AdFormat::INTERSTITIAL); }, {ad("shown", "interstitial")}},
        {[&] { ads.OnAdClicked.Raise(AdFormat::INTERSTITIAL); }, {"ce_interstitial", ad("tap", "interstitial")}},
        {[&] { ads.OnAdOpened.Raise(AdFormat::REWARDED_VIDEO); }, {ad("shown", "rewarded")}},
        {[&] { ads.OnAdClicked.Raise(AdFormat::REWARDED_VIDEO); }, {ad("tap", "rewarded")}},
        {[&] { ads.OnRewardedVideoCompleted.Raise({}); }, {"i_watch_ended"}},
    };
    const std::filesystem::path file = game.profileFolder() / "attribution.jsonl";
    for (int row = 0; const auto& [happen, expected] : cases) {
        happen();
        // The report needs this time to reach the server's file; reading at once could miss it.
        game.Step(2);
        std::vector<std::string> received;
        for (const auto& event : support::ReadEvents(file)) {
            std::string& line = received.emplace_back(event["eventName"]);
            // Builds one line from the name and the parameters, such as "i_ad ad_source=...".
            // `get` throws for a value that is not text, so numbers have to be sent as strings.
            for (const auto& [key, value] : event["eventParams"].items())
                line += fmt::format(" {}={}", key, value.get<std::string>());
        }
        EXPECT_EQ(received, expected) << "row " << row;
        ++row;
        // The next row must see its own events alone. A row that sends nothing may leave no file,
        // which has to read as an empty list.
        remove(file);
    }
}

TEST(ServiceLogger, AddsTheCommonParametersThatTheSenderLeftOut) {
    ServedGame game("{}", {.profile =
                               [](Profile& profile) {
                                   profile.subscription().fullAccess = true;
                                   // One star meets the threshold of 1 set below, so a tournament
                                   // is open to this player once its hour comes.
                                   profile.player().SetStars(1);
                               },
                           .config = {{"tournament.unlockStarThreshold", 1}, {"tournament.startHour", 13}}});
    auto& hub = services::AnalyticsManager::instance();
    hub.ReportEvent("sample", {});
    // Five hours carry the clock past the start hour of 13, so the second event gains a tournament
    // ID ending in 1300, which the first one lacks.
    game.clock().Advance(5 * 3600);
    game.Step(2);
    hub.ReportEvent("sample", {{"clientVersion", "mine"}});

    // The comparison is exact, so an extra parameter would fail it too. The second event keeps the
    // version its sender gave, "mine", and gets only the parameters that were left out.
    const nlohmann::json expected{
        {{"clientVersion", APPLICATION_VERSION}, {"subscriber", false}, {"fullAccess", true}},
        {{"clientVersion", "mine"}, {"subscriber", false}, {"fullAccess", true}, {"tournamentID", "202701041300"}}};
    EXPECT_EQ(game.Received("sample"), expected);
}

} // namespace
