#pragma once

#include "engine/canvas/Image.h"
#include "puzzle/records/WorldProperties.h"

#include <string>

// What the tiles, the popups and the sale agree on about a world that can be had for coins.
namespace meta {

/// What a catalogue price, or a sum of them, comes to: scaled by the configuration and rounded to tens.
int WorldPrice(int catalogPrice);
/// Whether a basic world is locked and would open if it were paid for.
bool CanUnlock(const puzzle::WorldProperties& world);

/// Shows nothing for a world without a known icon.
void ShowWorldIcon(engine::Image& image, const puzzle::WorldProperties& world);

/// Rich text: a number after its small picture.
std::string CoinsText(int coins);
std::string StarsText(int stars);
/// The rich-text tags around what a popup's sentence stresses.
inline constexpr std::string_view STRESS_BEGIN = "<color=#FFE343FF>";
inline constexpr std::string_view STRESS_END = "</color>";
std::string Stressed(std::string_view text);

} // namespace meta
