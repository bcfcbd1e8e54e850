#pragma once

#include "engine/core/Json.h"
#include "engine/core/Math.h"

// The vectors of a level file. One that is absent, or is not in two parts, reads as zero. One whose parts are not
// numbers of a sensible size is refused with a std::runtime_error that quotes it.
namespace puzzle {

engine::Vec2i ReadCell(const engine::Json& node);
engine::Vec2 ReadPoint(const engine::Json& node);

} // namespace puzzle
