/*
 * Routes the player to a tournament popup by status, by whether they have joined, and by whether a
 * nickname is stored. Asking for a nickname leads on to the tournament list once there is one.
 */
#include "meta/map/TournamentPrompts.h"

#include "foundation/profile/Profile.h"
#include "tournament/TournamentManager.h"
#include "ui/menus/IfConfirmed.h"
#include "ui/menus/PopupManager.h"

namespace meta {

using namespace foundation;
using namespace ui;
using tournament::TournamentManager;

namespace {

bool HasNickname() {
    return !Profile::instance().tournament().nickname.empty();
}

// Goes by the stored nickname and not by how the popup was closed. The status is read afresh
// because it may have changed while the popup was open.
void OnTournamentNicknamePopupClosed(bool, const Params&) {
    const TournamentManager::Status status = TournamentManager::instance().status();
    if (HasNickname() && status != TournamentManager::Status::LOCKED && status != TournamentManager::Status::OFFLINE)
        PopupManager::instance().Show("tournamentList");
}

void AskForNickname() {
    PopupManager::instance().Show("tournamentNickname", OnTournamentNicknamePopupClosed);
}

} // namespace

void OpenTournament(std::function<void()> play) {
    PopupManager& popups = PopupManager::instance();
    const auto status = TournamentManager::instance().status();
    if (status == TournamentManager::Status::LOCKED)
        return;
    // The order of the cases matters. An active tournament not yet joined shows
    // "tournamentStarted", the one branch that uses `play`; a joined player with no nickname is
    // asked for one, and with a nickname gets the list.
    if (status == TournamentManager::Status::PENDING)
        popups.Show("tournamentPending");
    else if (status == TournamentManager::Status::OFFLINE)
        popups.Show("tournamentOffline");
    else if (status == TournamentManager::Status::ACTIVE && !Profile::instance().tournament().joined())
        popups.Show("tournamentStarted", IfConfirmed(std::move(play)));
    else if (HasNickname())
        popups.Show("tournamentList");
    else
        AskForNickname();
}

void AskForMissingNickname() {
    if (Profile::instance().tournament().joined() && !HasNickname())
        AskForNickname();
}

} // namespace meta
