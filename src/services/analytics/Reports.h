#pragma once

#include "engine/core/Json.h"

#include <string_view>

// The analytics events, and parts of events, that many places send.
namespace services {

/// Adds "userStarBalance" and "userCoinBalance", as they are now, to an object of parameters.
engine::Json WithBalances(engine::Json parameters);

/// "uiInteraction", for a button.
void ReportButton(std::string_view location, std::string_view name);
/// "uiInteraction", for a popup that opened by itself.
void ReportPopup(std::string_view location, std::string_view name);

/// "adStarted", with the balances and whatever keys describe the level.
void ReportInterstitial(std::string_view adName, const engine::Json& levelKeys = {});
void ReportRewardedVideo(std::string_view adName, const engine::Json& levelKeys = {});

} // namespace services
