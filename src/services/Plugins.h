#pragma once

namespace services {

/// Starts the ad service and the notification scheduler in line with the profile, which must be loaded.
void StartPlugins();

/// Records the player's privacy consent, saves it and passes it on to both.
void GrantConsent();

} // namespace services
