#pragma once

#include "engine/canvas/Layout.h"
#include "engine/controls/ScrollView.h"
#include "meta/weekly/album/WeeklyPuzzlePolaroid.h"
#include "ui/menus/MenuScreen.h"

namespace meta {

/// The player's finished weekly pictures, in the order of the catalogue. With the parameter "animate" it opens at the
/// last of them, which then pops in at the top of the view, with no part of the one before it in sight.
class WeeklyPuzzleAlbumScreen : public ui::MenuScreen {
public:
    enum class State { INITIAL, FADING_IN, IDLE, ANIMATING, FADING_OUT };

    State state() const { return m_state; }

private:
    void OnInit() override;
    void OnShow(const ui::Params& params) override;
    void OnButtonClicked(std::string_view name) override;
    void Update(const engine::FrameTime& time) override;
    void CreateCards();
    /// Scrolls to the end, which leaves room enough for the last card to stand at the top.
    void ShowLastCardOnTop();
    void FinishFadingIn();
    void UpdateIdle();

    State m_state = State::INITIAL;
    bool m_animate = false;
    std::vector<engine::Ref<WeeklyPuzzlePolaroid>> m_elements;
    engine::Ref<engine::ScrollView> m_scrollRect;
    engine::Ref<engine::SceneObject> m_elementContainer;
    engine::Ref<engine::SceneObject> m_morePuzzlesText;
    engine::Ref<engine::SceneObject> m_buttonBuyCoins;
    engine::Ref<engine::VerticalLayout> m_layout;
    /// As the template has it.
    engine::Insets m_padding;
};

} // namespace meta
