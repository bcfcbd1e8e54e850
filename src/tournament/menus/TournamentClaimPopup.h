#pragma once

#include "engine/text/Text.h"
#include "ui/menus/Popup.h"

#include <array>

namespace tournament {

/// Shows the final place of a settled tournament. Every way out of it claims the reward.
class TournamentClaimPopup : public ui::Popup {
private:
    void OnInit() override;
    void OnShow(const ui::Params& params) override;
    void OnUpdate() override { MapEscape(Stroke::RELEASE, "ButtonClaim"); }
    void OnButtonClicked(std::string_view name) override;

    /// For the first three places, and for the rest.
    std::array<engine::Ref<engine::SceneObject>, 4> m_containers;
    engine::Ref<engine::Text> m_rankText;
    engine::Ref<engine::Text> m_starText;
    engine::Ref<engine::Text> m_rewardText;
};

} // namespace tournament
