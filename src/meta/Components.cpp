#include "meta/Components.h"

#include "engine/templates/ComponentRegistry.h"
#include "meta/weekly/WeeklyPuzzleBoardCompleteAnimation.h"
#include "meta/weekly/WeeklyPuzzleBoardVisual.h"
#include "meta/weekly/WeeklyPuzzleButton.h"
#include "meta/weekly/WeeklyPuzzleManager.h"
#include "meta/weekly/WeeklyPuzzleScreen.h"
#include "meta/weekly/album/WeeklyPuzzleAlbumScreen.h"
#include "meta/weekly/album/WeeklyPuzzlePolaroid.h"
#include "meta/weekly/claim/WeeklyPuzzleClaimButton.h"
#include "meta/weekly/claim/WeeklyPuzzleClaimPanel.h"
#include "meta/weekly/claim/WeeklyPuzzleClaimPanelElement.h"

namespace meta {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<WeeklyPuzzleButton>("WeeklyPuzzleButton");
    registry.Add<WeeklyPuzzleManager>("WeeklyPuzzleManager");
    registry.Add<WeeklyPuzzleBoardCompleteAnimation>("WeeklyPuzzleBoardCompleteAnimation");
    registry.Add<WeeklyPuzzleBoardVisual>("WeeklyPuzzleBoardVisual");
    registry.Add<WeeklyPuzzleScreen>("WeeklyPuzzleScreen");
    registry.Add<WeeklyPuzzleClaimButton>("WeeklyPuzzleClaimButton");
    registry.Add<WeeklyPuzzleClaimPanel>("WeeklyPuzzleClaimPanel");
    registry.Add<WeeklyPuzzleClaimPanelElement>("WeeklyPuzzleClaimPanelElement");
    registry.Add<WeeklyPuzzleAlbumScreen>("WeeklyPuzzleAlbumScreen");
    registry.Add<WeeklyPuzzlePolaroid>("WeeklyPuzzlePolaroid");
}

} // namespace meta
