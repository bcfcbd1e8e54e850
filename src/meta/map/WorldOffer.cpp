/*
 * Works out what a world costs and whether it can be bought, and puts its picture on an image.
 * Icons are loaded on first use and kept in a shared map.
 */
#include "meta/map/WorldOffer.h"

#include "engine/Runtime.h"
#include "engine/resources/Resources.h"
#include "foundation/config/Config.h"
#include "foundation/profile/Profile.h"
#include "foundation/utils/Numbers.h"

namespace meta {

using namespace engine;
using namespace foundation;

namespace {

/// An image does not own its sprite.
struct WorldIcons {
    // Images keep pointing at these entries, and a std::map leaves its entries in place as others
    // are added.
    std::map<std::string, Sprite> sprites;
};

/// Each is a texture of its own, so that only the icons that are seen are ever decoded.
const Sprite* FindWorldIcon(const std::string& name) {
    auto& sprites = Shared<WorldIcons>().sprites;
    if (const auto known = sprites.find(name); known != sprites.end())
        return &known->second;
    Resources& resources = runtime().resources();
    const std::string path = "Textures/WorldIcons/" + name;
    // A missing icon is not remembered, so each request for it looks again.
    if (!resources.Exists(path + ".webp"))
        return nullptr;
    const auto texture = resources.LoadTexture(path);
    return &(sprites[name] = {name, texture, {{0, 0}, {1, 1}}, Vec2(texture->size()), {}});
}

} // namespace

int WorldPrice(int catalogPrice) {
    const float multiplier = Config::instance().GetAmount("general.worldPriceMultiplier", 1.0f,
                                                          Config::MULTIPLIER_CEILING, Config::PRICE_MULTIPLIER_FLOOR);
    // A multiplier of 0.9 on a price of 270 gives 243, which is rounded to 240.
    return Utils::RoundToNearest(RoundToInt(multiplier * static_cast<float>(catalogPrice)), 10);
}

bool CanUnlock(const puzzle::WorldProperties& world) {
    // A locked world that is not available cannot be bought.
    return world.available &&
           Profile::instance().progress().GetWorld(GameMode::BASIC, world.id).status == ProfileProgress::Status::LOCKED;
}

void ShowWorldIcon(Image& image, const puzzle::WorldProperties& world) {
    const Sprite* icon = FindWorldIcon(world.icon);
    image.SetSprite(icon);
    image.SetEnabled(icon != nullptr);
}

} // namespace meta
