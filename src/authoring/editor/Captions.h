#pragma once

#include "authoring/editor/LevelPlace.h"

#include <cstddef>
#include <string>
#include <vector>

/// How the editor names modes, worlds, levels and pictures, in the current language.
namespace authoring::Captions {

inline constexpr std::size_t IMAGE_SIZE_LOW_THRESHOLD = 12000;
inline constexpr std::size_t IMAGE_SIZE_HIGH_THRESHOLD = 65000;

std::string OfMode(foundation::GameMode mode);
/// "World 02 - Pets 1", or "2027 - Week 1 (Jan 4 - Jan 10)".
std::string OfWorld(const puzzle::WorldProperties& world);
/// Of all the mode's worlds, in catalogue order.
std::vector<std::string> OfWorlds(foundation::GameMode mode);
/// "Basic - Pets1 - Level 3", with a star once the level has a file in the data folder.
std::string OfLevel(const LevelPlace& place);
/// With a warning sign outside the two thresholds.
std::string OfImageSize(std::size_t bytes);

} // namespace authoring::Captions
