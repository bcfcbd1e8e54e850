#pragma once

#include "app/Options.h"

namespace app {

/// Gives the running runtime an implementation of each of the platform's interfaces.
void ProvideOutsideServices(const Options& options);

} // namespace app
