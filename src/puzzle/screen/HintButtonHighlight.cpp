/*
 * Runs a small timed state machine that plays or resets the glow on the hint button. Events of the
 * timer, the level and the pieces switch the state at once, while Update() measures how long the
 * player has gone without placing a piece. SetState() is the one place that touches the tween, so
 * glow and state stay together.
 */
#include "puzzle/screen/HintButtonHighlight.h"

#include "engine/controls/Button.h"
#include "engine/templates/Properties.h"
#include "puzzle/level/Interruption.h"
#include "puzzle/level/Level.h"
#include "puzzle/pieces/Piece.h"
#include "puzzle/screen/FreeHintTimer.h"
#include "ui/tweens/Tweener.h"

namespace puzzle {

using namespace engine;

namespace {

constexpr float IDLE_DURATION = 10;
constexpr float ANIMATION_DURATION = 9999;

} // namespace

void HintButtonHighlight::Configure(Properties& properties) {
    if (!properties.Read("glow", m_glow))
        Properties::Fail("glow", "is missing");
}

void HintButtonHighlight::OnCreated() {
    Bind(m_button);
}

void HintButtonHighlight::OnEnabled() {
    SetState(State::IDLE);
    ListenWhileEnabled(FreeHintTimer::events().OnShow, [this] { SetState(State::ANIMATING); });
    ListenWhileEnabled(FreeHintTimer::events().OnHide, [this] { SetState(State::IDLE); });
    ListenWhileEnabled(Level::events().OnComplete, [this](const Level&, bool) { SetState(State::INACTIVE); });
    // A hint ends the glow and starts a new wait, but must not wake the button after the level is
    // complete.
    ListenWhileEnabled(Level::events().OnHintShown, [this](const Level&) {
        if (m_state != State::INACTIVE)
            SetState(State::IDLE);
    });
    // Entering IDLE again is what restarts the wait: a piece placed after 8 of the 10 seconds puts
    // the glow off by another 10.
    ListenWhileEnabled(Piece::events().OnPlaced, [this](const Piece&) {
        if (m_state == State::IDLE)
            SetState(State::IDLE);
    });
    ListenWhileEnabled(Piece::events().OnReleased, [this](const Piece&) {
        if (m_state == State::IDLE && m_button->interactable())
            SetState(State::ANIMATING);
    });
}

void HintButtonHighlight::SetState(State state) {
    m_state.Enter(state);
    if (state == State::ANIMATING)
        m_glow->Play();
    else
        m_glow->Reset();
}

void HintButtonHighlight::Update(const FrameTime& time) {
    // Time spent in an interruption does not count towards either duration.
    if (IsPlayInterrupted())
        return;
    m_state.Advance(time.unscaledDelta);
    if (m_state == State::IDLE && m_state.Reached(IDLE_DURATION) && m_button->interactable())
        SetState(State::ANIMATING);
    else if (m_state == State::ANIMATING && m_state.Reached(ANIMATION_DURATION))
        SetState(State::IDLE);
}

} // namespace puzzle
