/*
 * Builds the common events and sends them through `AnalyticsManager`. Ad events pass through
 * `ReportAdStarted`, which merges in the level's keys and then the balances; button and popup
 * events carry neither.
 */
#include "services/analytics/Reports.h"

#include "foundation/profile/Profile.h"
#include "services/analytics/AnalyticsManager.h"

namespace services {

using namespace engine;
using namespace foundation;

namespace {

void ReportInteraction(std::string_view type, std::string_view location, std::string_view name) {
    AnalyticsManager::instance().ReportEvent("uiInteraction",
                                             {{"UIType", type}, {"UILocation", location}, {"UIName", name}});
}

void ReportAdStarted(std::string_view type, std::string_view name, const Json& levelKeys) {
    Json parameters = {{"adType", type}, {"adName", name}};
    // Level keys are optional, and anything but an object adds nothing. A level key named like one
    // already set replaces it, while the balances, added last, replace a level key of the same
    // name.
    if (levelKeys.is_object())
        parameters.update(levelKeys);
    AnalyticsManager::instance().ReportEvent("adStarted", WithBalances(std::move(parameters)));
}

} // namespace

Json WithBalances(Json parameters) {
    const ProfilePlayer& player = Profile::instance().player();
    // Read at the moment of the call, so reporting before or after a payment changes the balance
    // sent.
    parameters["userStarBalance"] = player.stars();
    parameters["userCoinBalance"] = player.coins();
    return parameters;
}

void ReportButton(std::string_view location, std::string_view name) {
    ReportInteraction("button", location, name);
}

void ReportPopup(std::string_view location, std::string_view name) {
    ReportInteraction("popup", location, name);
}

void ReportInterstitial(std::string_view adName, const Json& levelKeys) {
    ReportAdStarted("interstitial", adName, levelKeys);
}

void ReportRewardedVideo(std::string_view adName, const Json& levelKeys) {
    ReportAdStarted("rewardedVideo", adName, levelKeys);
}

} // namespace services
