/*
 * Mirrors the tournament manager's status on a button. Refresh lays out the whole button for a
 * status and remembers it. Update compares that with the present status each frame, and either
 * refreshes everything or touches only the countdown and the rank. Init must come first, since it
 * binds the parts that Refresh uses.
 */
#include "tournament/menus/TournamentButton.h"

#include "foundation/profile/Profile.h"
#include "foundation/strings/StringManager.h"
#include "tournament/menus/TournamentTexts.h"
#include "ui/menus/PopupManager.h"

namespace tournament {

using namespace engine;
using namespace foundation;

namespace {

/// By status.
constexpr std::array<float, 5> WIDTH{0, 426, 588, 588, 528};
constexpr Color32 RANK_ICON_COLOR_JOINED{255, 255, 255, 255};
constexpr Color32 RANK_ICON_COLOR_NOT_JOINED{255, 200, 200, 255};

} // namespace

void TournamentButton::Init() {
    Bind(m_statusText, "StatusText");
    Bind(m_rankContainer, "RankContainer");
    Bind(m_rankIcon, "RankIcon");
    Bind(m_rankText, "RankText");
    Bind(m_offlineContainer, "OfflineContainer");
    Listen(TournamentManager::events().OnUnlocked, [this] { Refresh(); });
    Listen(StringManager::events().OnLanguageChanged, [this](const auto&) { Refresh(); });
}

void TournamentButton::Refresh() {
    const TournamentManager& manager = TournamentManager::instance();
    const Status status = m_displayedStatus = manager.status();
    object().SetActive(status != Status::LOCKED);
    if (status == Status::LOCKED)
        return;

    // The widths are indexed by the status value, so they must keep the order of the enum. Only
    // the width changes.
    object().SetSize({WIDTH.at(static_cast<std::size_t>(status)), object().size().y});
    m_rankContainer->SetActive(status == Status::ACTIVE || status == Status::OVER);
    m_offlineContainer->SetActive(status == Status::OFFLINE);

    if (status == Status::OVER)
        m_statusText->ShowText(Localize("world-selection-tournament-over"));
    else if (status == Status::OFFLINE)
        m_statusText->ShowText(Localize("world-selection-tournament-disconnected"));
    else
        ShowTimeRemaining(*m_statusText);

    // The text may hold the invitation to join, or need rewriting. Forgetting the rank makes
    // ShowRank write it even if the number is the same.
    m_displayedRank.reset();
    const bool joined = Profile::instance().tournament().joined();
    m_rankIcon->SetColor(joined ? RANK_ICON_COLOR_JOINED : RANK_ICON_COLOR_NOT_JOINED);
    if (status == Status::ACTIVE && !joined)
        m_rankText->SetText(Localize("world-selection-tournament-join"));
    else
        ShowRank(manager.GetUserRank());
}

void TournamentButton::Update(const FrameTime&) {
    // Nothing is bound before Init, so there is nothing to update yet.
    if (!m_statusText)
        return;
    const TournamentManager& manager = TournamentManager::instance();
    if (m_displayedStatus != manager.status()) {
        Refresh();
        return;
    }
    if (m_displayedStatus == Status::PENDING || m_displayedStatus == Status::ACTIVE)
        ShowTimeRemaining(*m_statusText);
    // The rank stands still while a popup is showing and catches up afterwards.
    if (m_displayedStatus == Status::ACTIVE && Profile::instance().tournament().joined() &&
        !ui::PopupManager::instance().showing())
        ShowRank(manager.GetUserRank());
}

// Sets the text only when the rank differs from the one displayed. Rank 0 reads "1", and a
// negative rank, meaning no place, reads as a dash.
void TournamentButton::ShowRank(int rank) {
    if (std::exchange(m_displayedRank, rank) != rank)
        m_rankText->SetText(rank < 0 ? "–" : std::to_string(std::int64_t{rank} + 1));
}

} // namespace tournament
