#pragma once

#include "puzzle/records/LevelProperties.h"

/// The large board of a weekly picture, of which each day's level is one region.
namespace puzzle::WeeklyBoard {

inline constexpr int BOARD_WIDTH = 15;
inline constexpr int BOARD_HEIGHT = 12;
inline constexpr engine::Vec2i SIZE{BOARD_WIDTH, BOARD_HEIGHT};
inline constexpr int LEVELS_PER_WEEK = 7;
/// The name of the large picture in a week's bundle.
inline constexpr std::string_view PICTURE_NAME = "ImageWeeklyLarge";

/// The cells of the large board that a level covers, column by column.
std::vector<engine::Vec2i> GetRegion(const LevelProperties& level);

/// Where the week's picture lies over a level board of the default size whose cell (0, 0) is on `weeklyPuzzleOffset`.
ImageProperties PlacePicture(std::string path, engine::Vec2i weeklyPuzzleOffset);

} // namespace puzzle::WeeklyBoard
