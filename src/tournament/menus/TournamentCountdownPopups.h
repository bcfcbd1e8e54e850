#pragma once

#include "ui/menus/Popup.h"
#include "ui/widgets/CountdownText.h"

namespace tournament {

/// Counts down to the tournament's start.
class TournamentPendingPopup : public ui::Popup {
protected:
    void OnInit() override { Bind(m_timerText, "TimerText"); }
    void OnShow(const ui::Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(std::string_view) override { Close(); }

private:
    engine::Ref<ui::CountdownText> m_timerText;
};

/// Counts down to the end, and invites a player without a star to play. It is confirmed by "ButtonPlay".
class TournamentStartedPopup : public TournamentPendingPopup {
private:
    void OnInit() override;
    void OnShow(const ui::Params& params) override;
    void OnButtonClicked(std::string_view name) override { Close(name != "ButtonPlay"); }

    engine::Ref<engine::Text> m_captionText;
};

} // namespace tournament
