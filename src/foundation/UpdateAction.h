#pragma once

#include <string_view>

namespace foundation {

/// What the version check asks of the player.
enum class UpdateAction { NONE, SUGGESTED_UPDATE, MANDATORY_UPDATE };

/// "none", "suggested-update" or "mandatory-update".
std::string_view ActionName(UpdateAction action);
/// Whatever names no action gives NONE.
UpdateAction ParseAction(std::string_view text);

} // namespace foundation
