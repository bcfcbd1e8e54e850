/*
 * Chooses at most one prompt for each step. The chain's methods return true when they have used
 * the turn, and the first true stops the rest, so the order of the calls is the order of urgency.
 * Along the way m_popupShown records that the visit has brought something, which holds back the
 * VIP offer at the end.
 */
#include "meta/map/PromptChain.h"

#include "engine/Runtime.h"
#include "foundation/config/Config.h"
#include "foundation/profile/Profile.h"
#include "platform/shell/Shell.h"
#include "puzzle/worlds/LevelManager.h"
#include "services/VersionUpdateManager.h"
#include "services/analytics/Reports.h"
#include "services/notifications/NotificationManager.h"
#include "services/rewards/WaitingRewards.h"
#include "services/store/StoreManager.h"
#include "services/store/VIPManager.h"
#include "tournament/TournamentManager.h"
#include "ui/menus/PopupManager.h"
#include "ui/menus/ScreenManager.h"

namespace meta {

using namespace engine;
using namespace foundation;
using namespace ui;

namespace {

void OnQuitConfirmationPopupClosed(bool canceled, const Params&) {
    if (!canceled)
        runtime().Quit();
}

void OnVersionUpdatePopupClosed(bool canceled, const Params&) {
    if (canceled)
        return;
    // Both update popups share this callback, so the profile's result tells which of them was
    // answered.
    const bool mandatory = Profile::instance().versionUpdate().result == UpdateAction::MANDATORY_UPDATE;
    services::ReportButton(mandatory ? "mandatoryUpdate" : "suggestedUpdate", "ButtonUpdate");
    // The link has to be opened before the game quits.
    Shared<platform::Shell>().OpenLink(Config::instance().GetValue("versionUpdate.playStoreUrl", ""));
    runtime().Quit();
}

bool AskToUpdate() {
    auto& versions = services::VersionUpdateManager::instance();
    // The suggested update is looked at only when no mandatory one was handled.
    if (versions.HandleMandatoryUpdate())
        PopupManager::instance().Show("mandatoryUpdate", OnVersionUpdatePopupClosed);
    else if (versions.HandleSuggestedUpdate())
        PopupManager::instance().Show("suggestedUpdate", OnVersionUpdatePopupClosed);
    else
        return false;
    return true;
}

} // namespace

// A quit request skips the whole chain. Otherwise, if a world awaits its announcement while a
// tournament can be claimed, the world takes this step and the claim is left for a later one.
void PromptChain::Step(bool quitRequested) {
    if (quitRequested)
        PopupManager::instance().Show("quitConfirmation", OnQuitConfirmationPopupClosed);
    else if (!AskToUpdate() && !ThankForPurchases() && !AnnounceWorld() && !PayVIPBonus() && !TakeNotification() &&
             !OfferTournamentClaim())
        OfferVIP();
    // Runs on each step, whichever prompt was chosen and even when the player is asked about
    // quitting.
    services::PayOfferWallReward();
}

void PromptChain::DropAnnouncement(std::string_view worldID) {
    // Only a matching ID is dropped; news of another world stays waiting.
    if (m_worldUnlockedID == worldID)
        m_worldUnlockedID.clear();
}

bool PromptChain::ThankForPurchases() {
    const bool thanked = services::StoreManager::instance().ThankForDeliveredPurchases();
    // Adding to the flag keeps an earlier true; a plain assignment would let a later step without
    // purchases wipe it.
    m_popupShown |= thanked;
    return thanked;
}

bool PromptChain::AnnounceWorld() {
    if (m_worldUnlockedID.empty())
        return false;
    // Emptying the ID while reading it keeps the next step from announcing the same world again.
    const auto* world =
        puzzle::LevelManager::instance().GetWorld(GameMode::BASIC, std::exchange(m_worldUnlockedID, {}));
    m_popupShown = true;
    PopupManager::instance().Show("worldUnlocked", m_onWorldAnnounced, {{"world", world}});
    return true;
}

bool PromptChain::PayVIPBonus() {
    const bool paid = services::PayVIPBonus();
    m_popupShown |= paid;
    return paid;
}

bool PromptChain::TakeNotification() {
    if (services::NotificationManager::instance().notifications().empty())
        return false;
    // A waiting notification uses up the step even if it pays nothing. In that case the flag is
    // left as it was, so the VIP offer can still come later in the visit.
    m_popupShown |= services::PayNotificationReward();
    return true;
}

bool PromptChain::OfferTournamentClaim() {
    if (!tournament::TournamentManager::instance().canClaim())
        return false;
    m_popupShown = true;
    PopupManager::instance().Show("tournamentClaim");
    services::ReportPopup(ScreenManager::instance().currentScreenName(), "TournamentClaimPopup");
    return true;
}

void PromptChain::OfferVIP() {
    // The flag is tested first, so HandleSalePoint is not called at all on a visit that has
    // already shown something.
    if (m_popupShown || !services::VIPManager::instance().HandleSalePoint())
        return;
    m_popupShown = true;
    PopupManager::instance().Show("vipPitch");
}

} // namespace meta
