#pragma once

#include "content/sounds/Score.h"
#include "content/sounds/Waveform.h"

namespace content {

/// No sample of a synthesised sound goes beyond this: a spiky one comes out quieter than its score asks instead.
inline constexpr float MAX_PEAK = 0.7f;

/// Plays a score. The result ends in silence, or in a loop runs on into its own beginning.
Waveform Synthesize(const Score& score);

} // namespace content
