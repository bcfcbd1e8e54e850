#include "meta/map/WorldOffer.h"

#include "engine/Runtime.h"
#include "engine/resources/Resources.h"
#include "foundation/config/Config.h"
#include "foundation/profile/Profile.h"
#include "foundation/utils/Numbers.h"

namespace meta {

using namespace engine;
using namespace foundation;

int WorldPrice(int catalogPrice) {
    const float multiplier = Config::instance().GetValue("general.worldPriceMultiplier", 1.0f);
    return Utils::RoundToNearest(RoundToInt(multiplier * static_cast<float>(catalogPrice)), 10);
}

bool CanUnlock(const puzzle::WorldProperties& world) {
    return world.available &&
           Profile::instance().progress().GetWorld(GameMode::BASIC, world.id).status == ProfileProgress::Status::LOCKED;
}

void ShowWorldIcon(Image& image, const puzzle::WorldProperties& world) {
    const Sprite* icon = runtime().resources().FindSprite(world.icon);
    image.SetSprite(icon);
    image.SetEnabled(icon != nullptr);
}

} // namespace meta
