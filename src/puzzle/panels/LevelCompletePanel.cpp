/*
 * Sequences everything that follows a solved level: title, star, coin bar, an optional multiplier
 * offer, then the buttons. Show settles the reward and prepares the child animations, and from
 * then on Update moves from state to state as timers run out or children report that they are
 * done. Entering a state starts the child that belongs to it, and branches leave out the star or
 * the coin offer when they do not apply. Two states wait for the player: one ends through the
 * offer's callback, the other through the next button.
 */
#include "puzzle/panels/LevelCompletePanel.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/NextState.h"
#include "foundation/config/Config.h"
#include "foundation/profile/Profile.h"
#include "foundation/utils/Easing.h"
#include "puzzle/board/Board.h"
#include "puzzle/level/Interruption.h"
#include "puzzle/panels/CoinRewardAnimation.h"
#include "puzzle/panels/LevelCompleteButtons.h"
#include "puzzle/panels/MultiplierOffer.h"
#include "puzzle/panels/StarAnimation.h"
#include "services/rewards/Coins.h"
#include "ui/animations/FadeZoomAnimation.h"
#include "ui/menus/InputBlocker.h"

namespace puzzle {

using namespace engine;
using namespace foundation;
using namespace ui;

void LevelCompletePanel::Init(const Board& board, CurrencyCounter& starCounter, CurrencyCounter& coinCounter) {
    Bind(m_canvasGroup);
    Bind(m_titleAnimation, "Title");
    Bind(m_starAnimation, "StarAnimation");
    Bind(m_coinRewardAnimation, "CoinReward");
    Bind(m_offer, "CoinButtons");
    Bind(m_buttons, "Buttons");
    Bind(m_buttonsAnimation, "Buttons");
    m_starAnimation->Init(starCounter);
    m_coinRewardAnimation->Init(coinCounter);
    m_offer->Init();
    m_buttons->Init(board);
    WireButtons();
    Hide();
}

void LevelCompletePanel::Show(bool starEarned, bool coinRewardProgress, CloseCallback closeCallback) {
    m_starEarned = starEarned;
    m_coinRewardProgress = coinRewardProgress;
    m_closeCallback = std::move(closeCallback);

    Config& config = Config::instance();
    const int value = config.GetAmount("game.coinReward.value", 0);
    const auto step = CoinBarStep::After(Profile::instance().player().levelsCompleted(),
                                         config.GetAmount("game.coinReward.interval", 0), coinRewardProgress);
    // The same flag decides the payment here and, later, whether the sequence visits the offer.
    m_coinRewardAwarded = step.fillsBar();
    if (m_coinRewardAwarded)
        services::GrantCoins(value, "levelReward");

    m_coinRewardAnimation->Reset(step, value);
    // Prepare also deactivates the offer, so one left open by an earlier showing does not
    // reappear.
    m_offer->Prepare({"coinDoubler", value,
                      config.GetAmount("game.coinReward.rewardedVideoMultiplier", 0, Config::MULTIPLIER_CEILING)});
    m_buttons->object().SetActive(false);
    m_buttons->PlaceShareButton();
    m_canvasGroup->SetAlpha(1);
    SetState(State::TITLE_APPEARING);
}

void LevelCompletePanel::SkipAnimation() {
    // In these states there is nothing to skip: the panel is hidden, leaving, waiting for a choice
    // or just bringing up the offer.
    if (m_state.IsAnyOf(State::HIDDEN, State::COIN_BUTTONS_APPEARING, State::WAITING_FOR_INPUT_COIN,
                        State::WAITING_FOR_INPUT_NEXT, State::FADING_OUT))
        return;
    m_titleAnimation->Skip();
    m_starAnimation->Skip();
    m_coinRewardAnimation->Skip();
    // With a reward awarded, a skip during STAR_ANIMATION stops at the offer, so the player still
    // gets to choose. A skip during COIN_COLLECTING comes after that choice and goes on to the
    // buttons.
    const bool offerToCome = m_coinRewardAwarded && m_state < State::COIN_BUTTONS_APPEARING;
    SetState(offerToCome ? State::COIN_BUTTONS_APPEARING : State::WAITING_FOR_INPUT_NEXT);
}

void LevelCompletePanel::SetState(State state) {
    m_state.Enter(state);
    object().SetActive(state != State::HIDDEN);
    switch (state) {
    case State::TITLE_APPEARING: return m_titleAnimation->Animate();
    case State::STAR_ANIMATION: return m_starAnimation->Play();
    case State::COIN_PROGRESS: return m_coinRewardAnimation->AnimateProgress();
    // The offer is visible from here on but ignores presses until Open gives it a callback in the
    // next state.
    case State::COIN_BUTTONS_APPEARING: return m_offer->object().SetActive(true);
    case State::WAITING_FOR_INPUT_COIN:
        return m_offer->Open([this](bool multiplied) {
            m_coinRewardAnimation->AnimateCollection(multiplied, m_offer->multipliedCoins());
            SetState(State::COIN_COLLECTING);
        });
    case State::BUTTONS_APPEARING: return m_buttons->object().SetActive(true);
    // A skip reaches this state without passing BUTTONS_APPEARING, so the buttons are activated
    // here as well and their animation is taken to its end.
    case State::WAITING_FOR_INPUT_NEXT: m_buttons->object().SetActive(true); return m_buttonsAnimation->Skip();
    default: return;
    }
}

void LevelCompletePanel::Update(const FrameTime& time) {
    m_state.Advance(time.delta);
    // The escape key acts as the next button only after a short wait, so a press meant for an
    // earlier step does not close the panel.
    if (m_state == State::WAITING_FOR_INPUT_NEXT && m_state.timer() > MultiplierOffer::ESCAPE_DELAY)
        MapEscape(Stroke::PRESS, "ButtonNext");
    else if (m_state == State::FADING_OUT)
        m_canvasGroup->SetAlpha(
            Easing::Apply(1.0f, 0.0f, m_state.timer(), m_state.Lookup(STATE_DURATION), EasingType::OUT_CUBIC));
    if (IsStateOver())
        SetState(nextState());
}

void LevelCompletePanel::LateUpdate(const FrameTime&) {
    // After the board has moved in this frame.
    if (m_state.IsAnyOf(State::BUTTONS_APPEARING, State::WAITING_FOR_INPUT_NEXT))
        m_buttons->PlaceShareButton();
}

bool LevelCompletePanel::IsStateOver() const {
    // The waiting states are left only by a click, a callback or Hide. States that depend on a
    // child ask that child, and their entries in the duration table are 0 and not used.
    switch (m_state) {
    case State::HIDDEN:
    case State::WAITING_FOR_INPUT_COIN:
    case State::WAITING_FOR_INPUT_NEXT: return false;
    case State::TITLE_APPEARING: return m_titleAnimation->done();
    case State::STAR_ANIMATION: return m_starAnimation->done();
    case State::COIN_PROGRESS:
    case State::COIN_COLLECTING: return m_coinRewardAnimation->done();
    case State::BUTTONS_APPEARING: return m_buttonsAnimation->done();
    default: return m_state.Reached(m_state.Lookup(STATE_DURATION));
    }
}

LevelCompletePanel::State LevelCompletePanel::nextState() const {
    // Without a new star, TITLE_APPEARING_DELAY leads straight to COIN_PROGRESS. Without an award,
    // COIN_PROGRESS_DELAY leads to BUTTONS_APPEARING, past the offer and the collection.
    // FADING_OUT is the last state and has no successor in the enum, so it returns to HIDDEN
    // explicitly.
    if (m_state == State::TITLE_APPEARING_DELAY && !m_starEarned)
        return State::COIN_PROGRESS;
    if (m_state == State::COIN_PROGRESS_DELAY && !m_coinRewardAwarded)
        return State::BUTTONS_APPEARING;
    return m_state == State::FADING_OUT ? State::HIDDEN : NextState(m_state.get());
}

bool LevelCompletePanel::IsInputEnabled() const {
    return !IsPlayInterrupted() && !InputBlocker::IsAnyBlocking();
}

void LevelCompletePanel::OnButtonClicked(std::string_view name) {
    // The buttons are already visible during BUTTONS_APPEARING, but clicks count only once the
    // panel waits for them.
    if (m_state != State::WAITING_FOR_INPUT_NEXT || !IsInputEnabled())
        return;
    if (name == "ButtonShare") {
        m_buttons->Share();
    } else if (name == "ButtonRemoveAds") {
        m_buttons->PurchaseAdRemoval();
    } else if (name == "ButtonNext") {
        if (m_closeCallback)
            m_closeCallback(m_coinRewardProgress);
        // Leaving the waiting state makes further clicks do nothing, so the callback runs once per
        // showing.
        SetState(State::FADING_OUT);
    }
}

} // namespace puzzle
