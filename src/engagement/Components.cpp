/*
 * Makes the reminder, analytics and attribution components known to the registry it is handed,
 * each class under a text key.
 */
#include "engagement/Components.h"

#include "engagement/ReminderPlanner.h"
#include "engagement/analytics/DeltaDNAAnalyticsLogger.h"
#include "engagement/analytics/DeltaDNAInitializer.h"
#include "engagement/analytics/DeltaDNARemoteConfig.h"
#include "engagement/attribution/AppsFlyerEventReporter.h"
#include "engagement/attribution/AppsFlyerInitializer.h"
#include "engagement/attribution/AppsFlyerTrackerCallbacks.h"
#include "engagement/attribution/SegmentationManager.h"
#include "engine/templates/ComponentRegistry.h"

namespace engagement {

// Each key spells its class name, but as plain text it is not tied to the class: renaming the
// class leaves the key as it was. No call here uses the result of an earlier one.
void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<AppsFlyerEventReporter>("AppsFlyerEventReporter");
    registry.Add<AppsFlyerInitializer>("AppsFlyerInitializer");
    registry.Add<AppsFlyerTrackerCallbacks>("AppsFlyerTrackerCallbacks");
    registry.Add<DeltaDNAAnalyticsLogger>("DeltaDNAAnalyticsLogger");
    registry.Add<DeltaDNAInitializer>("DeltaDNAInitializer");
    registry.Add<DeltaDNARemoteConfig>("DeltaDNARemoteConfig");
    registry.Add<ReminderPlanner>("ReminderPlanner");
    registry.Add<SegmentationManager>("SegmentationManager");
}

} // namespace engagement
