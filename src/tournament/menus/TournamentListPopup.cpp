/*
 * Shows the standings as a scrolling list and pins a copy of the player's row to the edge beyond
 * which the real one has scrolled. OnShow builds the rows from a snapshot of the players. OnUpdate
 * then keeps the timer and the pinned rows current, but builds the rows again only if there were
 * none. A pinned row takes its room from the viewport, and the content is shifted to make up for
 * it.
 */
#include "tournament/menus/TournamentListPopup.h"

#include "foundation/online/OnlineTimeManager.h"
#include "foundation/strings/StringManager.h"
#include "tournament/menus/TournamentListElement.h"
#include "tournament/menus/TournamentTexts.h"
#include "ui/menus/PopupManager.h"

namespace tournament {

using namespace engine;
using namespace foundation;
using Status = TournamentManager::Status;

namespace {

/// The last place that shows without scrolling.
constexpr int LAST_RANK_IN_VIEW = 4;
/// Between a pinned row and the list.
constexpr float PINNED_ROW_GAP = 12;

// A pinned row 100 high needs 112 with its gap, and a hidden one needs nothing.
float RoomFor(const SceneObject& pinned) {
    return pinned.active() ? pinned.size().y + PINNED_ROW_GAP : 0;
}

void OnElementClicked(TournamentListElement&) {
    ui::PopupManager::instance().Show("tournamentNickname");
}

} // namespace

void TournamentListPopup::OnInit() {
    Bind(m_scrollView, "ScrollView");
    Bind(m_elementContainer, "ElementContainer");
    Bind(m_userElementTopContainer, "UserElementTopContainer");
    Bind(m_userElementBottomContainer, "UserElementBottomContainer");
    Bind(m_unavailable, "Unavailable");
    Bind(m_timerText, "TimerText");
    Bind(m_headerCaption, "HeaderCaption");
}

void TournamentListPopup::OnShow(const ui::Params&) {
    BuildRows();
    if (TournamentManager::instance().status() == Status::OVER) {
        m_headerCaption->SetText(Localize("tournament-popup-over-caption"));
        m_timerText->ShowText(Localize("tournament-popup-over-header"));
    } else {
        m_headerCaption->SetText(Localize("tournament-popup-collect-caption", STAR_SPRITE));
        // A placeholder, which UpdateTimer replaces at once if the tournament is active.
        m_timerText->ShowText("–");
    }
    UpdateTimer();
}

void TournamentListPopup::OnUpdate() {
    if (MapEscape(Stroke::RELEASE, "ButtonClose"))
        return;
    // The player is always among the rows, so having no user row means the clock wasn't ready when
    // they were built. Once it is, the popup is set up again.
    if (!m_userElement && OnlineTimeManager::instance().ready())
        OnShow({});
    UpdateTimer();
    UpdatePinnedRows();
}

void TournamentListPopup::BuildRows() {
    for (const auto& container : {m_elementContainer, m_userElementTopContainer, m_userElementBottomContainer})
        container->DestroyChildren();
    // The row it pointed to has just been destroyed, and the early return below would otherwise
    // leave it dangling.
    m_userElement = nullptr;

    const auto players = TournamentManager::instance().GetPlayers();
    m_unavailable->SetActive(!players);
    if (!players)
        return;
    for (const TournamentPlayer& player : *players) {
        SceneObject& row = TournamentListElement::Create(*m_elementContainer, player, OnElementClicked).object();
        if (!player.isUser)
            continue;
        // The player's row exists three times: in the list, where its position is measured, and
        // once at each edge for pinning.
        m_userElement = row;
        TournamentListElement::Create(*m_userElementTopContainer, player, OnElementClicked);
        TournamentListElement::Create(*m_userElementBottomContainer, player, OnElementClicked);
        m_userElementTopContainer->SetActive(false);
        // Rank 5, the sixth place, is the first to start with its row pinned at the bottom.
        m_userElementBottomContainer->SetActive(player.rank > LAST_RANK_IN_VIEW);
    }
    m_scrollView->SetVerticalPosition(1);
    MakeRoomForPinnedRows();
}

void TournamentListPopup::UpdateTimer() {
    // In any other status the text set by OnShow stays.
    if (TournamentManager::instance().status() == Status::ACTIVE)
        ShowTimeRemaining(*m_timerText);
}

void TournamentListPopup::UpdatePinnedRows() {
    if (!m_userElement)
        return;
    const Rect view = m_scrollView->object().worldRect();
    const Rect row = m_userElement->worldRect();
    // A row that is only partly visible counts as out of view, so its pinned copy shows.
    const bool inView = view.min.y < row.min.y && view.max.y > row.max.y;
    // World y grows upwards, so the larger centre is the higher one.
    const bool above = row.center().y > view.center().y;
    m_userElementTopContainer->SetActive(!inView && above);
    m_userElementBottomContainer->SetActive(!inView && !above);
    MakeRoomForPinnedRows();
}

void TournamentListPopup::MakeRoomForPinnedRows() {
    const Insets room{.top = RoomFor(*m_userElementTopContainer), .bottom = RoomFor(*m_userElementBottomContainer)};
    // This runs on every update, so the layout is touched only when the room changes.
    if (room == m_pinnedRoom)
        return;
    // The content hangs from the viewport's top edge: it moves with that edge unless it is moved back.
    SceneObject& content = m_scrollView->content();
    // If a top row takes 112, the viewport's edge drops by 112 and the content moves up by as
    // much, so the list appears to stand still. When the row goes, the difference is -112 and
    // undoes it.
    content.SetAnchoredPosition(content.anchoredPosition() + Vec2(0, room.top - m_pinnedRoom.top));
    m_scrollView->viewport().SetPlacement(Placement::Stretched(room));
    m_pinnedRoom = room;
}

} // namespace tournament
