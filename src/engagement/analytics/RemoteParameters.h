#pragma once

#include "engine/core/Json.h"

namespace engagement {

/// Whether a parameter counts only when its name begins with "config_".
enum class ConfigPrefix { OPTIONAL, REQUIRED };

/// Writes the members of an object over the configuration: "config_a_b" sets the key "a.b". A value of no usable shape
/// is passed over. A number out of range is logged and ends the walk, leaving what came before it set.
void ApplyRemoteParameters(const engine::Json& parameters, ConfigPrefix prefix);

} // namespace engagement
