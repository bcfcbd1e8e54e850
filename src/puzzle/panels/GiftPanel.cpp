/*
 * Runs a gift from fade-in to fade-out as a sequence of states, most of which end by a duration
 * table while the gift animation or the player ends the others. Show resets the gift and the offer
 * and starts the sequence. On reaching the player's choice the panel pays the base reward and
 * opens the offer, whose decision starts the coin collection. The close callback runs after the
 * fade-out, when the panel is already hidden.
 */
#include "puzzle/panels/GiftPanel.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/NextState.h"
#include "foundation/utils/Easing.h"
#include "puzzle/panels/GiftAnimation.h"
#include "puzzle/panels/MultiplierOffer.h"
#include "services/rewards/Coins.h"
#include "ui/widgets/CurrencyCounter.h"

namespace puzzle {

using namespace engine;
using namespace foundation;

void GiftPanel::Init() {
    Bind(m_canvasGroup);
    Bind(m_coinCounter, "GiftPanelCoinContainer");
    Bind(m_buttonsContainer, "ButtonsContainer");
    // The fading group and the offer sit on the same object, so Prepare, which deactivates the
    // offer, also hides the buttons until BUTTONS_APPEARING.
    Bind(m_offer, "ButtonsContainer");
    Bind(m_giftAnimation, "Gift");
    m_offer->Init();
    m_giftAnimation->Init(*m_coinCounter);
    Hide();
}

void GiftPanel::Show(Mode mode, int coinReward, int rewardMultiplier, std::function<void()> closeCallback,
                     float delay) {
    m_mode = mode;
    m_coinReward = coinReward;
    m_closeCallback = std::move(closeCallback);
    m_delay = delay;
    m_paid = false;
    m_coinCounter->Refresh();
    m_offer->Prepare({mode == Mode::DAILY_PUZZLE ? "dailyPuzzleCoinDoubler" : "worldCompleteCoinDoubler", coinReward,
                      rewardMultiplier});
    m_giftAnimation->Reset();
    // The object is active during DELAY too, so zero alpha keeps the panel unseen until FADING_IN.
    m_canvasGroup->SetAlpha(0);
    SetState(delay > 0 ? State::DELAY : State::FADING_IN);
}

void GiftPanel::SkipAnimation() {
    if (m_state >= State::TITLE_APPEARING && m_state <= State::BUTTONS_APPEARING) {
        // A skip can come before GIFT_OPENING, when Open has not yet given the prize its value.
        m_giftAnimation->ShowValue(m_coinReward);
        m_giftAnimation->Skip();
        SetState(State::WAITING_FOR_INPUT);
    } else if (m_state == State::COIN_COLLECTING) {
        m_giftAnimation->Skip();
        SetState(State::COIN_COLLECTING_DELAY);
    }
}

void GiftPanel::OnApplicationQuit() {
    // The opener has already moved on, so a gift that is still wrapped would never come again.
    if (m_state != State::HIDDEN)
        AwardCoins();
}

void GiftPanel::AwardCoins() {
    // The flag is set and its old value tested in one step, so quitting after the choice was
    // reached pays nothing more.
    if (!std::exchange(m_paid, true))
        services::GrantCoins(m_coinReward, m_mode == Mode::DAILY_PUZZLE ? "dailyPuzzleReward" : "worldCompleteReward");
}

void GiftPanel::SetState(State state) {
    m_state.Enter(state);
    object().SetActive(state != State::HIDDEN);
    if (state == State::GIFT_OPENING) {
        m_giftAnimation->Open(m_coinReward);
    } else if (state == State::BUTTONS_APPEARING) {
        m_buttonsContainer->SetAlpha(0);
        m_buttonsContainer->object().SetActive(true);
    } else if (state == State::WAITING_FOR_INPUT) {
        // A normal run and a skip both pass through this state, so the base reward is paid either
        // way.
        AwardCoins();
        // A skip may arrive before the buttons have faded in.
        m_buttonsContainer->SetAlpha(1);
        m_offer->Open([this](bool multiplied) {
            m_giftAnimation->Collect(multiplied, m_offer->multipliedCoins());
            SetState(State::COIN_COLLECTING);
        });
    }
}

void GiftPanel::Update(const FrameTime& time) {
    m_state.Advance(time.unscaledDelta);
    Pose();
    if (!IsStateOver())
        return;
    if (m_state != State::FADING_OUT)
        return SetState(NextState(m_state.get()));
    Hide();
    // The member is emptied before the call, so a callback that shows the panel again keeps the
    // new callback it passes.
    if (const auto closeCallback = std::exchange(m_closeCallback, nullptr))
        closeCallback();
}

void GiftPanel::Pose() {
    const auto ease = [this](float from, float to, EasingType type) {
        return Easing::Apply(from, to, m_state.timer(), m_state.Lookup(STATE_DURATION), type);
    };
    if (m_state == State::FADING_IN)
        m_canvasGroup->SetAlpha(ease(0, 1, EasingType::IN_CUBIC));
    else if (m_state == State::BUTTONS_APPEARING)
        m_buttonsContainer->SetAlpha(ease(0, 1, EasingType::IN_QUADRATIC));
    else if (m_state == State::FADING_OUT)
        m_canvasGroup->SetAlpha(ease(1, 0, EasingType::OUT_CUBIC));
}

bool GiftPanel::IsStateOver() const {
    switch (m_state) {
    case State::HIDDEN:
    case State::WAITING_FOR_INPUT: return false;
    case State::DELAY: return m_state.Reached(m_delay);
    case State::GIFT_OPENING:
    case State::COIN_COLLECTING: return !m_giftAnimation->animating();
    default: return m_state.Reached(m_state.Lookup(STATE_DURATION));
    }
}

} // namespace puzzle
