#pragma once

#include "ui/menus/Popup.h"

// The rewards that wait until a screen is idle. Each function pays at most one, and says whether it did; it has then
// opened the popup "coinsAwarded", which calls `onClosed`. They are cheap enough to call every frame.
namespace services {

/// Takes the oldest opened notification and reports it, whether or not it carries a reward. One that cannot be read is
/// dropped.
bool PayNotificationReward(const ui::Popup::ClosedCallback& onClosed = {});
bool PayOfferWallReward(const ui::Popup::ClosedCallback& onClosed = {});
bool PayVIPBonus(const ui::Popup::ClosedCallback& onClosed = {});

} // namespace services
