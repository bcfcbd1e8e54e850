/*
 * Chooses the implementations behind the platform's interfaces and registers them with the
 * runtime. Most are the same for every run; those that reach the desktop depend on
 * Options::opensPrograms. Callers look them up by interface, as SplashScreen does with
 * Shared<platform::Shell>(), and need not know which one they get.
 */
#include "app/OutsideServices.h"

#include "engine/core/Shared.h"
#include "foundation/strings/StringManager.h"
#include "platform/IdentityService.h"
#include "platform/ads/HouseAds.h"
#include "platform/ads/HouseOfferWall.h"
#include "platform/analytics/HttpAnalytics.h"
#include "platform/analytics/HttpAttribution.h"
#include "platform/billing/SandboxBilling.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/notifications/DesktopNotificationScheduler.h"
#include "platform/notifications/SilentNotificationScheduler.h"
#include "platform/shell/Shell.h"

namespace app {

using namespace engine;
using namespace platform;

void ProvideOutsideServices(const Options& options) {
    // The interface is named explicitly, because the object has to be registered under that type
    // and not under its own class.
    Provide<AdService>(std::make_shared<HouseAds>());
    Provide<OfferWallService>(std::make_shared<HouseOfferWall>());
    // Billing gets the translation as a function, so a text is looked up when billing asks for it.
    Provide<BillingService>(
        std::make_shared<SandboxBilling>([](std::string_view id) { return foundation::Localize(id); }));
    Provide<IdentityService>(std::make_shared<LocalIdentityService>());
    Provide<AnalyticsService>(std::make_shared<HttpAnalytics>());
    Provide<AttributionService>(std::make_shared<HttpAttribution>());
    if (options.opensPrograms) {
        Provide<NotificationScheduler>(std::make_shared<DesktopNotificationScheduler>());
        Provide<Shell>(std::make_shared<DesktopShell>());
        Provide<FileDialog>(std::make_shared<DesktopFileDialog>());
    } else {
        // The same three interfaces as above, so a lookup succeeds in either kind of run. This is
        // the default, as opensPrograms starts out false.
        Provide<NotificationScheduler>(std::make_shared<SilentNotificationScheduler>());
        Provide<Shell>(std::make_shared<SilentShell>());
        Provide<FileDialog>(std::make_shared<ScriptedFileDialog>());
    }
}

} // namespace app
