/*
 * Enters three platform components in the engine's component registry, each under a string that
 * matches its class name but is not tied to it.
 */
#include "platform/Components.h"

#include "engine/templates/ComponentRegistry.h"
#include "platform/ads/HouseCard.h"
#include "platform/ads/HousePicture.h"
#include "platform/billing/SandboxSheet.h"

namespace platform {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<HouseCard>("HouseCard");
    registry.Add<HousePicture>("HousePicture");
    registry.Add<SandboxSheet>("SandboxSheet");
}

} // namespace platform
