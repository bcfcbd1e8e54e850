#pragma once

#include "engine/core/Random.h"
#include "puzzle/records/BoardProperties.h"

namespace authoring {

/// The large weekly board with a region number, 0 to 6, in each cell: regions grown from fixed seed cells, a little
/// moved, with ragged borders. A region may be too large for a level, or even empty.
puzzle::BoardProperties PartitionWeeklyBoard(engine::Random& random);

} // namespace authoring
