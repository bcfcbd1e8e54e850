/*
 * Walks the level catalogues by value: a place points at a world of the level manager and owns
 * nothing. Reading the file path, stepping and wrapping all dereference that world, so they need a
 * place that has one.
 */
#include "authoring/editor/LevelPlace.h"

#include "authoring/editor/DataFolder.h"
#include "foundation/online/AssetBundleManager.h"
#include "puzzle/worlds/LevelManager.h"

namespace authoring {

using namespace foundation;
using namespace puzzle;

namespace {

// Adding the count keeps a step back from going negative: with 5 worlds, index 0 and step -1 give
// 4, while index 4 and step 1 give 0.
LevelPlace FirstOfNeighbor(const LevelPlace& place, int step) {
    const int count = static_cast<int>(LevelManager::instance().GetWorlds(place.mode).size());
    return LevelPlace::First(place.mode, (place.world->index + step + count) % count);
}

} // namespace

LevelPlace LevelPlace::Current() {
    const LevelManager& levels = LevelManager::instance();
    return {levels.mode(), levels.world(), levels.level() ? levels.level()->index : 0};
}

LevelPlace LevelPlace::First(GameMode mode, int worldIndex) {
    const auto& worlds = LevelManager::instance().GetWorlds(mode);
    return {mode, worldIndex < std::ssize(worlds) ? &worlds[worldIndex] : nullptr, 0};
}

std::filesystem::path LevelPlace::file() const {
    return DataFolder::instance().GetSourceFolder(*world) / LevelProperties::GetFileName(index);
}

LevelPlace LevelPlace::Next() const {
    return index < world->levelCount - 1 ? LevelPlace{mode, world, index + 1} : FirstOfNeighbor(*this, 1);
}

LevelPlace LevelPlace::Previous() const {
    if (index > 0)
        return {mode, world, index - 1};
    LevelPlace last = FirstOfNeighbor(*this, -1);
    // The neighbour comes back at index 0, so a world of 30 levels is entered backwards at 29.
    last.index = last.world->levelCount - 1;
    return last;
}

void LevelPlace::Load(const LoadedCallback& onLoaded) const {
    // Holds a copy of the callback, since the caller's may be gone when a download ends.
    const auto answer = [onLoaded](bool loaded) {
        if (onLoaded)
            onLoaded(loaded ? LevelManager::instance().level() : nullptr);
    };
    // No other bundle can be opened while one is downloading.
    AssetBundleManager::instance().CancelLoading();
    LevelManager& levels = LevelManager::instance();
    // LoadLevel takes a bare index, so mode and world must be set first.
    levels.SetMode(mode);
    levels.SetWorld(world);
    levels.LoadLevel(
        index, [answer] { answer(true); }, [answer] { answer(false); });
}

} // namespace authoring
