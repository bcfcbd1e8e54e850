/*
 * Ties the names that templates use to the component types of this layer. RegisterComponents makes
 * one Add call per type: the template argument picks the class, and the string is the name it is
 * entered under. The compiler checks the class but not the string, so a misspelt name still
 * builds. Here each string equals its class's name; renaming a class leaves the string as it was,
 * and the two then differ.
 */
#include "meta/Components.h"

#include "engine/templates/ComponentRegistry.h"
#include "meta/CompletionRewards.h"
#include "meta/daily/DailyPuzzleButton.h"
#include "meta/gacha/GachaManager.h"
#include "meta/gacha/GachaPopup.h"
#include "meta/map/FeatureButtons.h"
#include "meta/map/HandHints.h"
#include "meta/map/LevelRequest.h"
#include "meta/map/WorldList.h"
#include "meta/map/WorldLockedPopup.h"
#include "meta/map/WorldSelectionScreen.h"
#include "meta/map/WorldSelectionScreenElement.h"
#include "meta/map/WorldUnlockedPopup.h"
#include "meta/sale/WorldPackIcons.h"
#include "meta/sale/WorldPackPopups.h"
#include "meta/sale/WorldPackSaleElement.h"
#include "meta/sale/WorldPackSaleManager.h"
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
    // A manager, like GachaManager below; both are entered in the same way as buttons and popups.
    registry.Add<CompletionRewards>("CompletionRewards");

    registry.Add<DailyPuzzleButton>("DailyPuzzleButton");

    registry.Add<GachaManager>("GachaManager");
    // GachaGiftElement has no entry because GachaGiftElement::Create adds it by type to a box it
    // has just instantiated, so no template has to name it.
    registry.Add<GachaPopup>("GachaPopup");

    registry.Add<FeatureButtons>("FeatureButtons");
    registry.Add<HandHints>("HandHints");
    registry.Add<LevelRequest>("LevelRequest");
    registry.Add<WorldList>("WorldList");
    registry.Add<WorldLockedPopup>("WorldLockedPopup");
    registry.Add<WorldSelectionScreen>("WorldSelectionScreen");
    registry.Add<WorldSelectionScreenElement>("WorldSelectionScreenElement");
    registry.Add<WorldUnlockedPopup>("WorldUnlockedPopup");

    registry.Add<WorldPackIcons>("WorldPackIcons");
    // This popup and WorldPackSaleFeedbackPopup have no include of their own name, unlike their
    // neighbours.
    registry.Add<WorldPackSaleConfirmationPopup>("WorldPackSaleConfirmationPopup");
    registry.Add<WorldPackSaleElement>("WorldPackSaleElement");
    registry.Add<WorldPackSaleFeedbackPopup>("WorldPackSaleFeedbackPopup");
    registry.Add<WorldPackSaleManager>("WorldPackSaleManager");

    registry.Add<WeeklyPuzzleButton>("WeeklyPuzzleButton");
    registry.Add<WeeklyPuzzleManager>("WeeklyPuzzleManager");
    registry.Add<WeeklyPuzzleBoardCompleteAnimation>("WeeklyPuzzleBoardCompleteAnimation");
    registry.Add<WeeklyPuzzleBoardVisual>("WeeklyPuzzleBoardVisual");
    registry.Add<WeeklyPuzzleScreen>("WeeklyPuzzleScreen");
    // The types from here to WeeklyPuzzleClaimPanelElement have their headers in weekly/claim, and
    // the two after them in weekly/album.
    registry.Add<WeeklyPuzzleClaimButton>("WeeklyPuzzleClaimButton");
    registry.Add<WeeklyPuzzleClaimPanel>("WeeklyPuzzleClaimPanel");
    registry.Add<WeeklyPuzzleClaimPanelElement>("WeeklyPuzzleClaimPanelElement");
    registry.Add<WeeklyPuzzleAlbumScreen>("WeeklyPuzzleAlbumScreen");
    registry.Add<WeeklyPuzzlePolaroid>("WeeklyPuzzlePolaroid");
}

} // namespace meta
