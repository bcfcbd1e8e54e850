/*
 * Moves one object into a container of the overlay, fades in a background and then a hand, and
 * later returns the object to its parent. Show() lifts the object and Hide() leads to PutBack(),
 * at once or after a fade. In between, Update() runs the fades and keeps the object over its home
 * position. The remembered parent, index and placement are what tie Lift(), Follow() and PutBack()
 * together.
 */
#include "puzzle/tutorials/TutorialOverlay.h"

#include "engine/canvas/CanvasGroup.h"
#include "foundation/utils/Easing.h"

namespace puzzle {

using namespace engine;
using namespace foundation;

namespace {

constexpr float HAND_APPEAR_DELAY = 0.5f;
constexpr float HAND_APPEAR_DURATION = 0.5f;

} // namespace

void TutorialOverlay::Init() {
    Bind(m_background, "Background");
    Bind(m_hand, "Hand");
    Bind(m_focusedContainer, "FocusedContainer");
    Hide();
}

void TutorialOverlay::Show(SceneObject& focusedObject, const Options& options) {
    // Has to come before Lift(), which overwrites the remembered home. Otherwise the earlier
    // object would have no way back, and the same object shown twice would take the container for
    // its home.
    PutBack();
    m_options = options;
    Lift(focusedObject);
    m_hand->object().SetScale({options.flipH ? -1 : 1, options.flipV ? -1 : 1});
    Follow();
    SetState(options.appearingDuration > 0 ? State::APPEARING : State::SHOWING);
}

void TutorialOverlay::Hide(float disappearingDuration) {
    m_disappearingDuration = disappearingDuration;
    // An overlay that is already hidden skips the fade, whatever the duration.
    SetState(disappearingDuration > 0 && m_state != State::HIDDEN ? State::DISAPPEARING : State::HIDDEN);
}

void TutorialOverlay::Lift(SceneObject& focusedObject) {
    m_focused = focusedObject;
    // Parent, index and placement are read before SetParent(), which changes where the object
    // belongs.
    m_previousParent = focusedObject.parent();
    m_previousIndexInParent = focusedObject.siblingIndex();
    m_previousPlacement = focusedObject.placement();
    focusedObject.SetParent(*m_focusedContainer);
    if (m_options.useProxy) {
        // The proxy takes over the old index, so with the object lifted from index 2 its
        // neighbours keep their order.
        m_layoutProxy = m_previousParent->CreateChild("TutorialOverlayLayoutProxy");
        m_layoutProxy->SetPlacement(m_previousPlacement);
        m_layoutProxy->SetSiblingIndex(m_previousIndexInParent);
    }
}

void TutorialOverlay::PutBack() {
    // Both references are cleared as they are taken, so a second call finds nothing to undo.
    if (const auto proxy = std::exchange(m_layoutProxy, nullptr)) {
        proxy->SetActive(false);
        proxy->Destroy();
    }
    const auto focused = std::exchange(m_focused, nullptr);
    if (!focused || !m_previousParent)
        return;
    // By its old anchors rather than its world position, since the window may have changed its size meanwhile.
    focused->SetParent(*m_previousParent);
    // Placement and index are relative to the parent, so they follow SetParent().
    focused->SetPlacement(m_previousPlacement);
    focused->SetSiblingIndex(m_previousIndexInParent);
}

void TutorialOverlay::Follow() {
    if (!m_focused)
        return;
    if (m_layoutProxy)
        m_focused->SetWorldPosition(m_layoutProxy->worldPosition());
    else if (m_previousParent)
        m_focused->SetWorldPosition(HomePosition());
    m_hand->object().SetWorldPosition(m_focused->worldPosition() + m_options.handOffset);
}

Vec2 TutorialOverlay::HomePosition() const {
    // Where its old parent would place it now, which moves when the window changes its size.
    const Placement& home = m_previousPlacement;
    // The pivot picks the point between the two anchors: 0.2 and 0.6 with a pivot of 0.5 give 0.4
    // of the parent's extent.
    const Vec2 anchor = glm::mix(home.anchorMin, home.anchorMax, home.pivot);
    return m_previousParent->ToWorld(m_previousParent->rect().PointAt(anchor) + home.anchoredPosition);
}

void TutorialOverlay::SetState(State state) {
    m_state.Enter(state);
    // Leaves the alphas as they are, so the fade starts from what is on the screen, and the object
    // stays lifted until HIDDEN.
    if (state == State::DISAPPEARING)
        return;
    if (state == State::HIDDEN)
        PutBack();
    m_background->SetAlpha(state == State::SHOWING ? 1 : 0);
    m_hand->SetAlpha(0);
    m_handAlphaVelocity = 0;
    object().SetActive(state != State::HIDDEN);
}

void TutorialOverlay::Update(const FrameTime& time) {
    m_state.Advance(time.unscaledDelta);
    Follow();
    if (m_state == State::APPEARING) {
        m_background->SetAlpha(
            Easing::Apply(0.0f, 1.0f, m_state.timer(), m_options.appearingDuration, EasingType::IN_CUBIC));
        if (m_state.Reached(m_options.appearingDuration))
            SetState(State::SHOWING);
    } else if (m_state == State::SHOWING && m_state.Reached(HAND_APPEAR_DELAY)) {
        m_hand->SetAlpha(SmoothDamp(m_hand->alpha(), 1, m_handAlphaVelocity, HAND_APPEAR_DURATION, time.unscaledDelta));
    } else if (m_state == State::DISAPPEARING) {
        const float remaining = 1 - m_state.Progress(m_disappearingDuration);
        // Taking the smaller value keeps a half-shown overlay from brightening. A background at
        // 0.3 stays there until more than 0.7 of the fade has passed.
        for (const auto& group : {m_background, m_hand})
            group->SetAlpha(std::min(group->alpha(), remaining));
        if (m_state.Reached(m_disappearingDuration))
            SetState(State::HIDDEN);
    }
}

} // namespace puzzle
