/*
 * Switches between an idle body and a connecting overlay. The connect button starts a retry;
 * OnUpdate then waits out the minimum display time before it closes the popup or goes back to
 * idle.
 */
#include "tournament/menus/TournamentOfflinePopup.h"

#include "engine/Runtime.h"
#include "foundation/online/OnlineTimeManager.h"

namespace tournament {

using namespace engine;
using namespace foundation;

void TournamentOfflinePopup::OnInit() {
    Bind(m_bodyContainer, "BodyContainer");
    Bind(m_connectingOverlay, "ConnectingOverlay");
}

void TournamentOfflinePopup::OnShow(const ui::Params&) {
    ListenWhileEnabled(OnlineTimeManager::events().OnConnectionFailed, [this] { m_connectionFailed = true; });
    SetState(State::IDLE);
}

void TournamentOfflinePopup::OnUpdate() {
    if (MapEscape(Stroke::RELEASE, "ButtonClose"))
        return;
    m_state.Advance(runtime().time().unscaledDelta);
    // A failure that arrives early only sets the flag, and takes effect once the two seconds are
    // over.
    if (m_state != State::CONNECTING || !m_state.Reached(CONNECTING_MINIMUM_DISPLAY_DURATION))
        return;
    if (OnlineTimeManager::instance().ready())
        Close(false);
    else if (m_connectionFailed)
        SetState(State::IDLE);
}

void TournamentOfflinePopup::OnButtonClicked(std::string_view name) {
    if (name != "ButtonConnect") {
        Close();
        return;
    }
    // Entered before Retry because it clears the failure flag; afterwards it could wipe out a
    // failure reported during that call.
    SetState(State::CONNECTING);
    OnlineTimeManager::instance().Retry();
}

void TournamentOfflinePopup::SetState(State state) {
    m_state.Enter(state);
    m_connectionFailed = false;
    m_bodyContainer->SetActive(state == State::IDLE);
    m_connectingOverlay->SetActive(state == State::CONNECTING);
}

} // namespace tournament
