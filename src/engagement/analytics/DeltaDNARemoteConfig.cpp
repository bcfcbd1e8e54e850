/*
 * Asks the service for the "Config" engagement, writes the answer's parameters over the
 * configuration, and only then reports itself loaded.
 */
#include "engagement/analytics/DeltaDNARemoteConfig.h"

#include "engagement/analytics/RemoteParameters.h"
#include "foundation/config/JSONUtils.h"
#include "platform/analytics/AnalyticsService.h"

namespace engagement {

using namespace engine;
using namespace foundation;

void DeltaDNARemoteConfig::Load() {
    auto& service = Shared<platform::AnalyticsService>();
    // A service that has not started will send no answer, so this counts as loaded at once and
    // nobody waits in vain.
    m_loaded = !service.started();
    if (m_loaded)
        return;
    Log::CatchErrors("Could not ask for the remote configuration", [&] {
        service.RequestEngagement("Config", Guarded([this](const Json& response) { OnCompleted(response); }));
    });
}

void DeltaDNARemoteConfig::OnCompleted(const Json& response) {
    ApplyRemoteParameters(JSONUtils::Member(response, "parameters"), ConfigPrefix::OPTIONAL);
    m_loaded = true;
}

} // namespace engagement
