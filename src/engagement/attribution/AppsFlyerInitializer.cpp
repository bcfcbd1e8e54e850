/*
 * Starts the attribution service with the deployment's settings and the user ID from
 * AnalyticsManager, which is read once, when this object is created.
 */
#include "engagement/attribution/AppsFlyerInitializer.h"

#include "platform/Deployment.h"
#include "platform/analytics/AttributionService.h"
#include "services/analytics/AnalyticsManager.h"

namespace engagement {

using namespace engine;
using namespace platform;

void AppsFlyerInitializer::OnCreated() {
    const auto& deployment = Shared<Deployment>();
    auto& service = Shared<AttributionService>();
    service.Start({.url = deployment.collectServer + "/attribution",
                   .developerKey = deployment.attributionDeveloperKey,
                   .applicationID = deployment.applicationId,
                   .customerUserID = services::AnalyticsManager::userID()});
    // Asked for after the start, once the service has its address, key and user.
    service.RequestConversionData(object().Get<AttributionReceiver>("AppsFlyerTrackerCallbacks"));
}

} // namespace engagement
