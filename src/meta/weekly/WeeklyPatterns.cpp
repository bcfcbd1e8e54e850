#include "meta/weekly/WeeklyPatterns.h"

#include "engine/Runtime.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

namespace meta {

using namespace engine;

namespace {

constexpr std::string_view POTENTIAL_PATTERN_PATH = "Levels/Weekly/WeeklyPuzzlePatternPotential";
constexpr std::string_view ACTIVE_PATTERN_PATH = "Levels/Weekly/WeeklyPuzzlePatternActive";
/// How often a pattern repeats across the picture.
constexpr float PATTERN_SIZE = 3;

void SetPattern(Material& material, std::string_view parameter, std::string_view path) {
    const auto pattern = runtime().resources().LoadTexture(path);
    pattern->SetRepeats(true);
    const Vec2 size(pattern->size());
    material.SetTexture(parameter, pattern);
    material.SetFloat(fmt::format("{}ScaleX", parameter), PATTERN_SIZE);
    material.SetFloat(fmt::format("{}ScaleY", parameter), PATTERN_SIZE * size.x / size.y);
}

std::shared_ptr<Material> CreatePatterned(std::string_view name, std::string_view path) {
    auto material = runtime().resources().CreateMaterial(name);
    SetPattern(*material, "_MainTex", path);
    return material;
}

} // namespace

WeeklyPatterns::WeeklyPatterns()
    : potential(CreatePatterned("Default", POTENTIAL_PATTERN_PATH)),
      active(CreatePatterned("TextureBlend", ACTIVE_PATTERN_PATH)),
      revealFadeIn(CreatePatterned("Additive", ACTIVE_PATTERN_PATH)) {
    SetPattern(*active, "_SecondaryTex", POTENTIAL_PATTERN_PATH);
}

} // namespace meta
