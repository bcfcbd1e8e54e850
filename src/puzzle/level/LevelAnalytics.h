#pragma once

#include "engine/core/Json.h"
#include "puzzle/records/LevelStats.h"

// What analytics hears of the level manager's current level. Without one, nothing is reported.
namespace puzzle {

/// "levelName", "levelType" and "worldName"; an empty object when there is no current level.
engine::Json LevelKeys();

void ReportLevelStarted(const LevelStats& stats);
void ReportLevelCompleted(const LevelStats& stats);
void ReportLevelAborted(const LevelStats& stats);
void ReportHintUsed(const LevelStats& stats);

} // namespace puzzle
