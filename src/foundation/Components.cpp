/*
 * Ties component types to the text names under which the registry knows them. Each name is a
 * literal written beside its type, so renaming a class leaves the name unchanged, and whatever
 * looks a component up by name depends on the literal staying as it is.
 */
#include "foundation/Components.h"

#include "engine/templates/ComponentRegistry.h"
#include "foundation/audio/MusicManager.h"
#include "foundation/audio/SoundEffectManager.h"
#include "foundation/managers/InitializationManager.h"
#include "foundation/online/AssetBundleManager.h"
#include "foundation/online/OnlineTimeManager.h"
#include "foundation/strings/LocalizedText.h"
#include "foundation/strings/StringManager.h"

namespace foundation {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<InitializationManager>("InitializationManager");
    registry.Add<StringManager>("StringManager");
    registry.Add<LocalizedText>("LocalizedText");
    registry.Add<MusicManager>("MusicManager");
    registry.Add<SoundEffectManager>("SoundEffectManager");
    registry.Add<AssetBundleManager>("AssetBundleManager");
    registry.Add<OnlineTimeManager>("OnlineTimeManager");
}

} // namespace foundation
