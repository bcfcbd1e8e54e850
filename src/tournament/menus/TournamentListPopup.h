#pragma once

#include "engine/controls/ScrollView.h"
#include "engine/text/Text.h"
#include "ui/menus/Popup.h"
#include "ui/widgets/CountdownText.h"

namespace tournament {

/// The standings. While the player's row is scrolled out of view, a copy of it is pinned to the nearer edge, and the
/// list makes room for it there, so that it covers no other row.
class TournamentListPopup : public ui::Popup {
private:
    void OnInit() override;
    void OnShow(const ui::Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(std::string_view) override { Close(); }
    void BuildRows();
    void UpdateTimer();
    void UpdatePinnedRows();
    void MakeRoomForPinnedRows();

    engine::Ref<engine::ScrollView> m_scrollView;
    engine::Ref<engine::SceneObject> m_elementContainer;
    engine::Ref<engine::SceneObject> m_userElementTopContainer;
    engine::Ref<engine::SceneObject> m_userElementBottomContainer;
    engine::Ref<engine::SceneObject> m_userElement;
    /// Stands in for the rows while there are no standings.
    engine::Ref<engine::SceneObject> m_unavailable;
    engine::Ref<ui::CountdownText> m_timerText;
    engine::Ref<engine::Text> m_headerCaption;
    /// What the list's viewport leaves to the pinned rows.
    engine::Insets m_pinnedRoom;
};

} // namespace tournament
