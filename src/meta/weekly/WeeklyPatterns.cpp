/*
 * Builds the three materials for covered regions from two textures. ForWeek tries the week's own
 * covers, each laid once over the picture, and falls back to the shared repeating patterns when
 * the week has no thumbnail or loading throws. Both constructors go through CreatePatterned, then
 * give the active material the potential texture as its second one to blend with.
 */
#include "meta/weekly/WeeklyPatterns.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

namespace meta {

using namespace engine;

namespace {

constexpr std::string_view POTENTIAL_PATTERN_PATH = "Levels/Weekly/WeeklyPuzzlePatternPotential";
constexpr std::string_view ACTIVE_PATTERN_PATH = "Levels/Weekly/WeeklyPuzzlePatternActive";
/// How often a pattern repeats across the picture.
constexpr float PATTERN_SIZE = 3;

void SetPattern(Material& material, std::string_view parameter, std::string_view path, float repeats) {
    const auto pattern = runtime().resources().LoadTexture(path);
    pattern->SetRepeats(repeats > 1);
    const Vec2 size(pattern->size());
    material.SetTexture(parameter, pattern);
    material.SetFloat(fmt::format("{}ScaleX", parameter), repeats);
    // Corrects for the texture's shape: 3 repeats of a 512 by 256 texture give 3 * 512 / 256 = 6
    // vertically.
    material.SetFloat(fmt::format("{}ScaleY", parameter), repeats * size.x / size.y);
}

std::shared_ptr<Material> CreatePatterned(std::string_view name, std::string_view path, float repeats) {
    auto material = runtime().resources().CreateMaterial(name);
    SetPattern(*material, "_MainTex", path, repeats);
    return material;
}

} // namespace

WeeklyPatterns::WeeklyPatterns()
    : potential(CreatePatterned("Default", POTENTIAL_PATTERN_PATH, PATTERN_SIZE)),
      active(CreatePatterned("TextureBlend", ACTIVE_PATTERN_PATH, PATTERN_SIZE)),
      revealFadeIn(CreatePatterned("Additive", ACTIVE_PATTERN_PATH, PATTERN_SIZE)) {
    SetPattern(*active, "_SecondaryTex", POTENTIAL_PATTERN_PATH, PATTERN_SIZE);
}

WeeklyPatterns::WeeklyPatterns(std::string_view potentialPath, std::string_view activePath)
    : potential(CreatePatterned("Default", potentialPath, 1)), active(CreatePatterned("TextureBlend", activePath, 1)),
      revealFadeIn(CreatePatterned("Additive", activePath, 1)) {
    SetPattern(*active, "_SecondaryTex", potentialPath, 1);
}

// The result is never null. The fallback is a non-owning pointer, so its use count is 0 although
// it points to an object.
std::shared_ptr<const WeeklyPatterns> WeeklyPatterns::ForWeek(const puzzle::WorldProperties& world) {
    if (const auto& weekly = world.weeklyPuzzle; weekly && !weekly->thumbnail.empty()) {
        try {
            // An exception while loading a texture leaves the constructor, so no half-filled set
            // is returned.
            return std::make_shared<const WeeklyPatterns>(weekly->GetCover(false), weekly->GetCover(true));
        } catch (const std::exception& error) {
            Log::Warning("Could not load the covers of '{}': {}", world.id, error.what());
        }
    }
    // Shared lives as long as the runtime, so it needs no owner here.
    return {std::shared_ptr<const WeeklyPatterns>(), &Shared<WeeklyPatterns>()};
}

} // namespace meta
