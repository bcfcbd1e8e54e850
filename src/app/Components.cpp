/*
 * Registers this module's components under the names by which templates refer to them; Application
 * does so before the first scene loads.
 */
#include "app/Components.h"

#include "app/Game.h"
#include "app/Loader.h"
#include "app/LoadingUI.h"
#include "app/SplashScreen.h"
#include "engine/templates/ComponentRegistry.h"

namespace app {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<Game>("Game");
    registry.Add<Loader>("Loader");
    registry.Add<LoadingUI>("LoadingUI");
    registry.Add<SplashScreen>("SplashScreen");
}

} // namespace app
