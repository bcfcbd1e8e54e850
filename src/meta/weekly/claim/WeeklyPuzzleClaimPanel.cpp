#include "meta/weekly/claim/WeeklyPuzzleClaimPanel.h"

#include "foundation/config/Config.h"
#include "services/rewards/Coins.h"

using namespace engine;
using namespace foundation;

namespace meta {

namespace {

constexpr float DELAY_DURATION = 0.5f;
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
    m_reward = Config::instance().GetValue("weeklyPuzzle.coinReward", 0);
    m_coinElement->Reset(m_reward);
    m_state.Enter(State::DELAY);
}

void WeeklyPuzzleClaimPanel::Update(const FrameTime& time) {
    m_state.Advance(time.delta);
    const bool resting = !m_coinElement->animating() && !m_claimButton->animating();
    if (m_state == State::DELAY && m_state.Reached(DELAY_DURATION)) {
        m_state.Enter(State::ELEMENTS_APPEARING);
        m_coinElement->AnimateAppearance(0);
        m_claimButton->AnimateAppearance(CLAIM_BUTTON_APPEARING_OFFSET);
    } else if (m_state == State::ELEMENTS_APPEARING && resting) {
        m_state.Enter(State::WAITING_FOR_INPUT);
    } else if (m_state == State::ELEMENTS_COLLECTING && resting) {
        m_state.Enter(State::DONE);
    }
}

void WeeklyPuzzleClaimPanel::OnButtonClicked(std::string_view) {
    if (m_state != State::WAITING_FOR_INPUT)
        return;
    services::GrantCoins(m_reward, "weeklyCompleteReward");
    m_state.Enter(State::ELEMENTS_COLLECTING);
    m_coinElement->AnimateCollection(0);
    m_claimButton->AnimateDisappearance(0);
}

} // namespace meta
