/*
 * Loads a week's thumbnail and returns null both when the world has none and when loading throws,
 * so callers must handle a null but no exception from the load.
 */
#include "meta/weekly/WeeklyPicture.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace meta {

using namespace engine;

std::shared_ptr<Texture> LoadWeeklyThumbnail(const puzzle::WorldProperties& world) {
    if (!world.weeklyPuzzle || world.weeklyPuzzle->thumbnail.empty())
        return nullptr;
    try {
        return runtime().resources().LoadTexture(world.weeklyPuzzle->thumbnail);
    } catch (const std::exception& error) {
        Log::Warning("Could not load the picture of '{}': {}", world.id, error.what());
        return nullptr;
    }
}

} // namespace meta
