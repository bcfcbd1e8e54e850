/*
 * Runs the claim from a short pause to the coins' arrival by starting two child animations and
 * waiting for both to rest. Show sets the amount and starts the pause, Update moves on when time
 * or the children allow, and the tap both pays and starts the collection.
 */
#include "meta/weekly/claim/WeeklyPuzzleClaimPanel.h"

#include "meta/CompletionRewards.h"

namespace meta {

using namespace engine;

namespace {

constexpr float DELAY_DURATION = 0.5f;
// The button starts 0.55 seconds after the coin and grows for 0.4, so it is ready at about 0.95,
// when the coin's 0.15 + 0.55 = 0.7 seconds are over.
constexpr float CLAIM_BUTTON_APPEARING_OFFSET = 0.55f;

} // namespace

void WeeklyPuzzleClaimPanel::Init(ui::CurrencyCounter& coinCounter) {
    Bind(m_coinElement, "CoinElement");
    Bind(m_claimButton, "ButtonClaim");
    m_coinElement->Init(coinCounter);
    m_claimButton->Init();
    WireButtons();
}

void WeeklyPuzzleClaimPanel::Show() {
    m_coinElement->Reset(CompletionRewards::weekCoins());
    SetState(State::DELAY);
}

void WeeklyPuzzleClaimPanel::SetState(State state) {
    m_state.Enter(state);
    if (state == State::ELEMENTS_APPEARING) {
        m_coinElement->AnimateAppearance(0);
        m_claimButton->AnimateAppearance(CLAIM_BUTTON_APPEARING_OFFSET);
    } else if (state == State::ELEMENTS_COLLECTING) {
        m_coinElement->AnimateCollection(0);
        m_claimButton->AnimateDisappearance(0);
    }
}

void WeeklyPuzzleClaimPanel::Update(const FrameTime& time) {
    m_state.Advance(time.delta);
    // Starting a part makes it animate at once, even during its delay, so in the states below
    // resting means finished, not yet to begin.
    const bool resting = !m_coinElement->animating() && !m_claimButton->animating();
    if (m_state == State::DELAY && m_state.Reached(DELAY_DURATION))
        SetState(State::ELEMENTS_APPEARING);
    else if (m_state == State::ELEMENTS_APPEARING && resting)
        SetState(State::WAITING_FOR_INPUT);
    else if (m_state == State::ELEMENTS_COLLECTING && resting)
        SetState(State::DONE);
}

void WeeklyPuzzleClaimPanel::OnButtonClicked(std::string_view) {
    if (m_state != State::WAITING_FOR_INPUT)
        return;
    CompletionRewards::instance().PayWeek();
    // Leaving WAITING_FOR_INPUT makes a second tap fail the check above, so one showing pays once.
    SetState(State::ELEMENTS_COLLECTING);
}

} // namespace meta
