#pragma once

#include "content/sounds/Waveform.h"

namespace content {

/// Puts the sound into a small, soft room, and lengthens it by the room's echo. `amount` runs from 0 to 1.
void AddReverb(Waveform& sound, float amount);

} // namespace content
