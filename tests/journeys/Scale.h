#pragma once

#include <cstdlib>
#include <string>

namespace journeys {

/// A number from the environment, with which a run by hand goes further than the usual one.
inline int ScaleSetting(const char* variable, int usual) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : usual;
}

} // namespace journeys
