/*
 * Ties the tournament's component classes to the names they are registered under, in a single call
 * that takes the registry to fill.
 */
#include "tournament/Components.h"

#include "engine/templates/ComponentRegistry.h"
#include "tournament/TournamentManager.h"
#include "tournament/menus/TournamentButton.h"
#include "tournament/menus/TournamentClaimPopup.h"
#include "tournament/menus/TournamentCountdownPopups.h"
#include "tournament/menus/TournamentListElement.h"
#include "tournament/menus/TournamentListPopup.h"
#include "tournament/menus/TournamentNicknamePopup.h"
#include "tournament/menus/TournamentOfflinePopup.h"

namespace tournament {

// Each name matches its class letter for letter, so renaming a class means changing its string as
// well.
void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<TournamentButton>("TournamentButton");
    registry.Add<TournamentClaimPopup>("TournamentClaimPopup");
    registry.Add<TournamentListElement>("TournamentListElement");
    registry.Add<TournamentListPopup>("TournamentListPopup");
    registry.Add<TournamentManager>("TournamentManager");
    registry.Add<TournamentNicknamePopup>("TournamentNicknamePopup");
    registry.Add<TournamentOfflinePopup>("TournamentOfflinePopup");
    // The started popup derives from this one but still needs an entry of its own, under its own
    // name.
    registry.Add<TournamentPendingPopup>("TournamentPendingPopup");
    registry.Add<TournamentStartedPopup>("TournamentStartedPopup");
}

} // namespace tournament
