#pragma once

#include "ui/menus/Popup.h"

#include <string>

namespace meta {

/// What the idle map has to tell the player, one prompt at a time and the most urgent first.
class PromptChain {
public:
    /// The callback is that of the popup "worldUnlocked".
    explicit PromptChain(ui::Popup::ClosedCallback onWorldAnnounced = {})
        : m_onWorldAnnounced(std::move(onWorldAnnounced)) {}

    /// For every idle frame with no popup open.
    void Step(bool quitRequested);

    /// The VIP offer waits for a visit to the map that has brought no reward and no news.
    void BeginVisit() { m_popupShown = false; }
    void NoteReward() { m_popupShown = true; }

    /// Replaces a basic world that is still waiting to be announced.
    void AnnounceLater(std::string worldID) { m_worldUnlockedID = std::move(worldID); }
    /// A world that the player has entered is no longer news.
    void DropAnnouncement(std::string_view worldID);

private:
    bool ThankForPurchases();
    bool AnnounceWorld();
    bool PayVIPBonus();
    bool TakeNotification();
    bool OfferTournamentClaim();
    void OfferVIP();

    ui::Popup::ClosedCallback m_onWorldAnnounced;
    std::string m_worldUnlockedID;
    bool m_popupShown = false;
};

} // namespace meta
