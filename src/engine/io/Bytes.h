#pragma once

#include <string>

namespace engine {

/// Raw bytes. Functions that only read them take a std::string_view.
using Bytes = std::string;

} // namespace engine
