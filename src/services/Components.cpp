/*
 * Ties the text names of this namespace's components to their classes, so that the registry can be
 * asked for them by name. It covers managers, analytics loggers, popups and the parts of the
 * store, and holds no state of its own. The work is one flat list, in which no entry depends on
 * another.
 */
#include "services/Components.h"

#include "engine/templates/ComponentRegistry.h"
#include "services/VersionUpdateManager.h"
#include "services/ads/AdvertisingManager.h"
#include "services/ads/BannerAdSpacer.h"
#include "services/ads/FyberOfferWallManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/Loggers.h"
#include "services/menus/LanguageSelectionPopup.h"
#include "services/menus/LanguageSelectionPopupElement.h"
#include "services/menus/RateUsPopup.h"
#include "services/menus/SettingsPopup.h"
#include "services/notifications/NotificationManager.h"
#include "services/store/StoreManager.h"
#include "services/store/StorePurchaseHandler.h"
#include "services/store/VIPManager.h"
#include "services/store/popups/BuyButton.h"
#include "services/store/popups/PitchPopups.h"
#include "services/store/popups/StorePopup.h"
#include "services/store/popups/StorePopupElements.h"

namespace services {

void RegisterComponents(engine::ComponentRegistry& registry) {
    // Each name repeats its class name exactly. The compiler checks the class but not the text, so
    // a misspelled name still builds and just registers the component under the wrong name. When a
    // class is renamed, decide about its text separately, since whatever looks it up by the old
    // name has to change with it.
    registry.Add<AdvertisingManager>("AdvertisingManager");
    registry.Add<AnalyticsManager>("AnalyticsManager");
    registry.Add<BannerAdSpacer>("BannerAdSpacer");
    registry.Add<BuyButton>("BuyButton");
    registry.Add<ConsoleAnalyticsLogger>("ConsoleAnalyticsLogger");
    registry.Add<FirebaseAnalyticsLogger>("FirebaseAnalyticsLogger");
    registry.Add<FullAccessPitchPopup>("FullAccessPitchPopup");
    registry.Add<FyberOfferWallManager>("FyberOfferWallManager");
    registry.Add<LanguageSelectionPopup>("LanguageSelectionPopup");
    registry.Add<LanguageSelectionPopupElement>("LanguageSelectionPopupElement");
    registry.Add<LocalFileAnalyticsLogger>("LocalFileAnalyticsLogger");
    registry.Add<NotificationManager>("NotificationManager");
    registry.Add<RateUsPopup>("RateUsPopup");
    registry.Add<SettingsPopup>("SettingsPopup");
    registry.Add<StoreManager>("StoreManager");
    registry.Add<StorePopup>("StorePopup");
    registry.Add<StorePopupElementCoins>("StorePopupElementCoins");
    registry.Add<StorePopupElementOfferWall>("StorePopupElementOfferWall");
    registry.Add<StorePopupElementRemoveAds>("StorePopupElementRemoveAds");
    registry.Add<StorePopupElementRewardedVideo>("StorePopupElementRewardedVideo");
    registry.Add<StorePopupElementVIP>("StorePopupElementVIP");
    registry.Add<StorePurchaseHandler>("StorePurchaseHandler");
    // The list is sorted by character code, which puts capitals before small letters: "VIP" comes
    // before "Version".
    registry.Add<VIPManager>("VIPManager");
    registry.Add<VIPPitchPopup>("VIPPitchPopup");
    registry.Add<VersionUpdateManager>("VersionUpdateManager");
}

} // namespace services
