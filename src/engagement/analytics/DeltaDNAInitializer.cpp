/*
 * Starts the analytics service when the component is created, unless the device names a country
 * that is not on the list, and passes the parameters the service sends on to the configuration.
 * Parameters that come too early are kept in a member list, and the configuration's own load event
 * applies them later. In a blocked country neither the service nor the listeners are set up.
 */
#include "engagement/analytics/DeltaDNAInitializer.h"

#include "engagement/analytics/RemoteParameters.h"
#include "engine/core/Version.h"
#include "engine/text/Locale.h"
#include "foundation/config/Config.h"
#include "platform/Deployment.h"
#include "platform/analytics/AnalyticsService.h"
#include "services/analytics/AnalyticsManager.h"

#include <array>

namespace engagement {

using namespace engine;
using namespace foundation;
using namespace platform;

namespace {

constexpr auto ALLOWED_COUNTRIES = std::to_array<std::string_view>(
    {"US", "GB", "UK", "CA", "AU", "NZ", "DE", "AT", "CH", "FR", "SE", "DK", "NO", "FI", "RU", "JP"});

AnalyticsService::Settings ServiceSettings() {
    const auto& deployment = Shared<Deployment>();
    return {.environmentKey = deployment.analyticsEnvironmentKey,
            .collectUrl = deployment.collectServer + "/collect/api",
            .engageUrl = deployment.engageServer + "/",
            .clientVersion = std::string(APPLICATION_VERSION),
            .userID = services::AnalyticsManager::userID()};
}

} // namespace

// "US" is on the list and passes, "BR" is not and is blocked, and an empty country passes by the
// first test.
bool DeltaDNAInitializer::IsUserCountryBlocked() {
    const std::string country = GetLocaleCountry();
    return !country.empty() && std::ranges::find(ALLOWED_COUNTRIES, country) == ALLOWED_COUNTRIES.end();
}

std::string DeltaDNAInitializer::GetLocaleCountry() {
    return Shared<Locale>().country();
}

// Before the configuration is loaded this drops the parameters, so GameParameterHandler has to
// keep early ones itself.
void DeltaDNAInitializer::AddParametersToConfig(const Json& parameters) {
    if (Config::instance().loaded())
        ApplyRemoteParameters(parameters, ConfigPrefix::REQUIRED);
}

void DeltaDNAInitializer::GameParameterHandler(const Json& gameParameters) {
    if (gameParameters.is_null())
        return;
    if (Config::instance().loaded())
        AddParametersToConfig(gameParameters);
    else
        m_cachedGameParameters.push_back(gameParameters);
    // Raised for cached parameters too, so a listener may hear of values that the configuration
    // does not hold yet.
    events().OnGameParametersReceived.Raise(gameParameters);
}

void DeltaDNAInitializer::OnCreated() {
    if (IsUserCountryBlocked())
        return;
    auto& service = Shared<AnalyticsService>();
    // Both listeners are in place before the start, so that nothing raised during it is missed.
    Listen(Config::instance().OnLoaded, [this] { OnConfigLoaded(); });
    Listen(service.OnGameParameters, [this](const Json& parameters) { GameParameterHandler(parameters); });
    try {
        service.Start(ServiceSettings());
    } catch (const std::exception& error) {
        Log::Error("[DeltaDNAAnalyticsLogger] Failed to start DeltaDNA SDK ({})", error.what());
    }
}

void DeltaDNAInitializer::OnConfigLoaded() const {
    // Applied in order of arrival, so that for a repeated key the latest value wins.
    for (const Json& parameters : m_cachedGameParameters)
        AddParametersToConfig(parameters);
}

} // namespace engagement
