#pragma once

#include "ui/menus/Params.h"

#include <string>

namespace ui {

/// Whether a screen or popup goes on top of those before it, or makes the stack forget them.
enum class Navigation { PUSH, RESET };

/// Where a screen leads when it ends. Without a name: back, or to the world map when there is no way back.
struct Destination {
    std::string screen = {};
    Params params = {};
    Navigation navigation = Navigation::PUSH;
};

} // namespace ui
