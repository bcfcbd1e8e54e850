#pragma once

#include "engine/core/Json.h"

#include <iosfwd>
#include <string_view>

namespace drive {

class Driver;

/// Carries out one command line. The answer is {"ok":true,…} or {"ok":false,"error":"…"}.
engine::Json Execute(Driver& driver, std::string_view line);

/// Answers every line that is not blank with one line of JSON, until the input ends or the game quits.
void Serve(Driver& driver, std::istream& commands, std::ostream& answers);

} // namespace drive
