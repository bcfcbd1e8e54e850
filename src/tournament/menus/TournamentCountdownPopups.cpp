/*
 * Keeps the countdown of both popups current, from the moment they show and then on each update.
 * The started popup builds on the pending one and adds a caption.
 */
#include "tournament/menus/TournamentCountdownPopups.h"

#include "engine/text/Text.h"
#include "foundation/strings/StringManager.h"
#include "tournament/menus/TournamentTexts.h"

namespace tournament {

void TournamentPendingPopup::OnShow(const ui::Params&) {
    ShowTimeRemaining(*m_timerText);
}

void TournamentPendingPopup::OnUpdate() {
    ShowTimeRemaining(*m_timerText);
    MapEscape(Stroke::RELEASE, "ButtonClose");
}

void TournamentStartedPopup::OnInit() {
    // The base binds the timer text, which its OnShow and OnUpdate then use.
    TournamentPendingPopup::OnInit();
    Bind(m_captionText, "CaptionText");
}

void TournamentStartedPopup::OnShow(const ui::Params& params) {
    TournamentPendingPopup::OnShow(params);
    m_captionText->SetText(foundation::Localize("tournament-started-popup-body", STAR_SPRITE));
}

} // namespace tournament
