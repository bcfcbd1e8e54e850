/*
 * Teaches turning and then dragging piece 0, with a tapping hand for the first and a moving hand
 * for the second. Piece events drive the state, and SetState() shows the one hand that fits, or
 * none. Two separate dragging states remember whether the piece was turned correctly when it was
 * picked up, so a release returns to the right demonstration. Victory ends the lesson from any
 * state.
 */
#include "puzzle/tutorials/TutorialRotations.h"

#include "puzzle/level/Level.h"
#include "puzzle/pieces/Piece.h"
#include "ui/tweens/Tweens.h"

namespace puzzle {

using namespace engine;

void TutorialRotations::Init(Level& level) {
    m_level = level;
    Bind(m_handTappingContainer, "HandTappingContainer");
    Bind(m_handDraggingAnimation, "HandDraggingAnimation");
    SetState(State::INITIAL);
}

void TutorialRotations::OnEnabled() {
    ListenWhileEnabled(Piece::events().OnRotated, [this](const Piece&, bool isCorrect) { OnPieceRotated(isCorrect); });
    ListenWhileEnabled(Piece::events().OnDragged, [this](const Piece&) { OnPieceDragged(); });
    ListenWhileEnabled(Piece::events().OnReleased, [this](const Piece&) { OnPieceReleased(); });
    ListenWhileEnabled(Piece::events().OnPlaced, [this](const Piece&) {
        if (m_state == State::USER_DRAGGING_CORRECT)
            SetState(State::DONE);
    });
    ListenWhileEnabled(Level::events().OnVictory, [this](const Level&, bool) { SetState(State::DONE); });
}

void TutorialRotations::Update(const FrameTime&) {
    if (m_state == State::INITIAL && m_level && m_level->interactable())
        SetState(State::HAND_TAPPING_ANIMATION);
    // A separate test rather than an else, so that the tapping hand is put over the piece in the
    // same frame that shows it.
    if (m_state == State::HAND_TAPPING_ANIMATION)
        m_handTappingContainer->SetWorldPosition(m_level->GetPalettePosition(0));
    else if (m_state == State::HAND_DRAGGING_ANIMATION)
        Aim(*m_handDraggingAnimation, *m_level, 0);
}

void TutorialRotations::SetState(State state) {
    m_state = state;
    // Each hand is switched on every change of state, so the two are not shown together.
    m_handTappingContainer->SetActive(state == State::HAND_TAPPING_ANIMATION);
    if (state == State::HAND_DRAGGING_ANIMATION)
        Demonstrate(*m_handDraggingAnimation, *m_level, 0);
    else
        m_handDraggingAnimation->object().SetActive(false);
}

// Suppose the piece needs two taps. The first reports false and the tapping hand stays, the second
// reports true and brings the dragging hand, and a third turns it away again and goes back to
// tapping.
void TutorialRotations::OnPieceRotated(bool isCorrect) {
    if (m_state == State::HAND_TAPPING_ANIMATION && isCorrect)
        SetState(State::HAND_DRAGGING_ANIMATION);
    else if (m_state == State::HAND_DRAGGING_ANIMATION)
        SetState(State::HAND_TAPPING_ANIMATION);
}

void TutorialRotations::OnPieceDragged() {
    if (m_state == State::HAND_TAPPING_ANIMATION)
        SetState(State::USER_DRAGGING_INCORRECT);
    else if (m_state == State::HAND_DRAGGING_ANIMATION)
        SetState(State::USER_DRAGGING_CORRECT);
}

// A piece that has been placed correctly is already in DONE if the placement is reported first,
// and so is left alone here.
void TutorialRotations::OnPieceReleased() {
    if (m_state == State::USER_DRAGGING_INCORRECT)
        SetState(State::HAND_TAPPING_ANIMATION);
    else if (m_state == State::USER_DRAGGING_CORRECT)
        SetState(State::HAND_DRAGGING_ANIMATION);
}

} // namespace puzzle
