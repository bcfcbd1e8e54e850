#pragma once

#include "meta/weekly/claim/WeeklyPuzzleClaimButton.h"
#include "meta/weekly/claim/WeeklyPuzzleClaimPanelElement.h"
#include "ui/menus/ButtonHost.h"

namespace meta {

/// Presents the coins for a finished week, and pays them when its button is tapped.
class WeeklyPuzzleClaimPanel : public ui::ButtonHost {
public:
    enum class State { INITIAL, DELAY, ELEMENTS_APPEARING, WAITING_FOR_INPUT, ELEMENTS_COLLECTING, DONE };

    void Init(ui::CurrencyCounter& coinCounter);
    void Show();
    /// True once the coins have reached the counter.
    bool done() const { return m_state == State::DONE; }

private:
    void Update(const engine::FrameTime& time) override;
    void OnButtonClicked(std::string_view name) override;
    void SetState(State state);

    engine::TimedState<State> m_state{State::INITIAL};
    engine::Ref<WeeklyPuzzleClaimPanelElement> m_coinElement;
    engine::Ref<WeeklyPuzzleClaimButton> m_claimButton;
};

} // namespace meta
