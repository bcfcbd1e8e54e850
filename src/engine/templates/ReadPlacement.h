#pragma once

#include "engine/templates/Properties.h"

namespace engine {

/// The placement that a template's keys give an object: anchor, pivot, position, size, margins, scale and rotation.
Placement ReadPlacement(Properties& properties);

} // namespace engine
