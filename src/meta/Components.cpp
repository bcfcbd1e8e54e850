#include "meta/Components.h"

#include "engine/templates/ComponentRegistry.h"
#include "meta/weekly/WeeklyPuzzleButton.h"
#include "meta/weekly/WeeklyPuzzleManager.h"

namespace meta {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<WeeklyPuzzleButton>("WeeklyPuzzleButton");
    registry.Add<WeeklyPuzzleManager>("WeeklyPuzzleManager");
}

} // namespace meta
