/*
 * Starts the ad service and the notification scheduler before giving them the profile's state.
 * Consent is stored first, because `SyncToProfile` reads it back from the profile.
 */
#include "services/Plugins.h"

#include "foundation/profile/Profile.h"
#include "platform/notifications/NotificationScheduler.h"
#include "services/ads/AdvertisingManager.h"

namespace services {

using namespace engine;
using namespace foundation;

void StartPlugins() {
    Shared<platform::AdService>().Start();
    Shared<platform::NotificationScheduler>().Start();
    AdvertisingManager::SyncToProfile();
}

void GrantConsent() {
    Profile::instance().player().consentGranted = true;
    Profile::instance().Save();
    AdvertisingManager::SyncToProfile();
}

} // namespace services
