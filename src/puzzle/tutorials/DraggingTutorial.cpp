/*
 * Leads the player through dragging piece 0 and then piece 1, switching between a moving hand and
 * the player's own drag. Piece events drive the state, and SetState() shows the hand and the hint
 * that belong to it. Update() starts the lesson once the level is interactable and keeps the
 * hand's path current. The level's victory ends it from any state.
 */
#include "puzzle/tutorials/DraggingTutorial.h"

#include "puzzle/level/Level.h"
#include "puzzle/pieces/Piece.h"
#include "ui/tweens/Tweens.h"

namespace puzzle {

using namespace engine;

void DraggingTutorial::Init(Level& level) {
    m_level = level;
    Bind(m_handAnimation, "HandAnimation");
    // Comes after the binding, because SetState() hides the hand in every state.
    SetState(State::INITIAL);
}

void DraggingTutorial::OnEnabled() {
    ListenWhileEnabled(Piece::events().OnDragged, [this](const Piece&) { OnPieceDragged(); });
    ListenWhileEnabled(Piece::events().OnPlaced, [this](const Piece& piece) { OnPiecePlaced(piece); });
    ListenWhileEnabled(Piece::events().OnReleased, [this](const Piece&) { OnPieceReleased(); });
    ListenWhileEnabled(Piece::events().OnRemoved, [this](const Piece&) { OnPieceRemoved(); });
    ListenWhileEnabled(Level::events().OnVictory, [this](const Level&, bool) {
        SetState(State::DONE);
        object().SetActive(false);
    });
}

void DraggingTutorial::Update(const FrameTime&) {
    if (m_state == State::INITIAL && m_level && m_level->interactable())
        SetState(State::HAND_DRAGGING_ANIMATION_0);
    else if (m_state == State::HAND_DRAGGING_ANIMATION_0)
        Aim(*m_handAnimation, *m_level, 0);
    else if (m_state == State::HAND_DRAGGING_ANIMATION_1)
        Aim(*m_handAnimation, *m_level, 1);
}

void DraggingTutorial::SetState(State state) {
    m_state = state;
    // The hand is off by default and Demonstrate() turns it on again, so the dragging states and
    // DONE need no branch of their own.
    m_handAnimation->object().SetActive(false);
    if (state == State::HAND_DRAGGING_ANIMATION_0) {
        Demonstrate(*m_handAnimation, *m_level, 0);
        // This state can be entered again from the second step, when the hint for piece 1 is
        // already out, so the hints are cleared first.
        m_level->HideHints();
        m_level->ShowHint(0);
    } else if (state == State::HAND_DRAGGING_ANIMATION_1) {
        Demonstrate(*m_handAnimation, *m_level, 1);
        m_level->ShowHint(1);
    }
}

void DraggingTutorial::OnPieceDragged() {
    if (m_state == State::HAND_DRAGGING_ANIMATION_0)
        SetState(State::USER_DRAGGING_0);
    else if (m_state == State::HAND_DRAGGING_ANIMATION_1)
        SetState(State::USER_DRAGGING_1);
}

void DraggingTutorial::OnPiecePlaced(const Piece& piece) {
    // The first step insists on piece 0: placing piece 2 instead brings its demonstration back. In
    // the second step, whichever piece is placed ends the lesson.
    if (m_state == State::USER_DRAGGING_0)
        SetState(piece.index() == 0 ? State::HAND_DRAGGING_ANIMATION_1 : State::HAND_DRAGGING_ANIMATION_0);
    else if (m_state == State::USER_DRAGGING_1)
        SetState(State::DONE);
}

// Relies on a placement being reported before the release, if both are: the state has then moved
// on and nothing happens here. In the other order the placement would be ignored.
void DraggingTutorial::OnPieceReleased() {
    if (m_state == State::USER_DRAGGING_0)
        SetState(State::HAND_DRAGGING_ANIMATION_0);
    else if (m_state == State::USER_DRAGGING_1)
        SetState(State::HAND_DRAGGING_ANIMATION_1);
}

void DraggingTutorial::OnPieceRemoved() {
    if (m_state == State::HAND_DRAGGING_ANIMATION_1 || m_state == State::USER_DRAGGING_1)
        SetState(State::HAND_DRAGGING_ANIMATION_0);
}

void TutorialBasicGameplay::Init(Level& level) {
    Bind(m_text, "TutorialText");
    m_text->SetAlpha(0);
    DraggingTutorial::Init(level);
}

void TutorialBasicGameplay::OnEnabled() {
    DraggingTutorial::OnEnabled();
    // Starts over from whatever state the lesson is in, DONE included, as long as the object is
    // still enabled.
    ListenWhileEnabled(Level::events().OnReset, [this](const Level&) { SetState(State::HAND_DRAGGING_ANIMATION_0); });
}

} // namespace puzzle
