/*
 * Asks the ad and popup managers through `FindInstance`, so a manager that does not exist counts
 * as no interruption.
 */
#include "puzzle/level/Interruption.h"

#include "services/ads/AdvertisingManager.h"
#include "ui/menus/PopupManager.h"

namespace puzzle {

bool IsPlayInterrupted() {
    const auto* ads = services::AdvertisingManager::FindInstance();
    const auto* popups = ui::PopupManager::FindInstance();
    return (ads && ads->fullScreenAdShowing()) || (popups && popups->showing());
}

} // namespace puzzle
