#pragma once

namespace puzzle {

/// Whether a popup or a full-screen ad keeps the player from the level.
bool IsPlayInterrupted();

} // namespace puzzle
