#pragma once

#include "engine/core/Json.h"

#include <string>
#include <string_view>

namespace ui {

/// The first two create a screen or popup at start-up, the others when it is first shown.
enum class CreationMode { ON_INIT, ON_INIT_OR_LEVEL_UNLOADED, ON_LEVEL_LOADED, ON_LEVEL_UNLOADED, ON_SHOW };
/// Only `ON_HIDE` ends a screen or popup before the application: when it leaves the stack.
enum class DestructionMode { ON_QUIT, ON_LEVEL_LOADED, ON_LEVEL_UNLOADED, ON_HIDE };

/// An unknown keyword gives the first mode.
CreationMode ParseCreationMode(std::string_view keyword);
DestructionMode ParseDestructionMode(std::string_view keyword);

/// One entry of the screen or the popup registry: `{"prefab": …, "create": …, "destroy": …}`.
struct MenuProperties {
    explicit MenuProperties(const engine::Json& entry);

    std::string prefab;
    CreationMode creationMode;
    DestructionMode destructionMode;
};

using ScreenProperties = MenuProperties;
using PopupProperties = MenuProperties;

} // namespace ui
