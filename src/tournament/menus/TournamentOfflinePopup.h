#pragma once

#include "engine/core/TimedState.h"
#include "ui/menus/Popup.h"

namespace tournament {

/// Says that the network clock cannot be reached, and lets the player try again.
class TournamentOfflinePopup : public ui::Popup {
public:
    enum class State { IDLE, CONNECTING };

    /// An attempt that ends at once would look as if the button had done nothing.
    static constexpr float CONNECTING_MINIMUM_DISPLAY_DURATION = 2;

private:
    void OnInit() override;
    void OnShow(const ui::Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(std::string_view name) override;
    void SetState(State state);

    engine::TimedState<State> m_state{State::IDLE};
    bool m_connectionFailed = false;
    engine::Ref<engine::SceneObject> m_bodyContainer;
    engine::Ref<engine::SceneObject> m_connectingOverlay;
};

} // namespace tournament
