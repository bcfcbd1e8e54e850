#pragma once

#include "engine/canvas/Image.h"
#include "puzzle/records/WorldProperties.h"

// What the tiles, the popups and the sale agree on about a world that can be had for coins.
namespace meta {

/// What a catalogue price, or a sum of them, comes to: scaled by the configuration and rounded to tens.
int WorldPrice(int catalogPrice);
/// Whether a basic world is locked and would open if it were paid for.
bool CanUnlock(const puzzle::WorldProperties& world);

/// Shows nothing for a world without a known icon.
void ShowWorldIcon(engine::Image& image, const puzzle::WorldProperties& world);

} // namespace meta
