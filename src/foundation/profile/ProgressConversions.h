#pragma once

namespace foundation {

class ProfileProgress;

/// Brings progress that an earlier release stored up to the current format. An unknown format is left as it is.
void ConvertProgress(ProfileProgress& progress, int storedVersion);

} // namespace foundation
