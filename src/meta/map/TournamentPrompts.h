#pragma once

#include <functional>

// The map's ways into the tournament's popups.
namespace meta {

/// Opens the popup that suits the tournament's status. `play` follows when the player accepts the call to join.
void OpenTournament(std::function<void()> play);
/// Asks a player who has joined without a name for one.
void AskForMissingNickname();

} // namespace meta
