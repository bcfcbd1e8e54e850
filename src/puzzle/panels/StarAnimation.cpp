/*
 * Runs the star through a timed state machine: hidden, appearing, flying and hidden again.
 * Entering a state sets visibility and sound, while the updates pose the star from the state's
 * timer and move on when its time is up. `Init` must come first, since the other calls use the
 * visual and the counter that it stores.
 */
#include "puzzle/panels/StarAnimation.h"

#include "engine/canvas/Image.h"
#include "foundation/audio/SoundEffectManager.h"
#include "ui/animations/Flight.h"
#include "ui/widgets/CurrencyCounter.h"

namespace puzzle {

using namespace engine;
using namespace foundation;
using namespace ui;

namespace {

constexpr float APPEARING_DURATION = 0.35f;
constexpr float SCALE_LARGE = 5;
constexpr Flight FLIGHT{.duration = 0.75f, .curveOffset = {-120, 400}, .endScale = 0.25f};

} // namespace

void StarAnimation::Init(CurrencyCounter& starCounter) {
    Bind(m_visual, "StarVisual");
    m_starCounter = starCounter;
    SetState(State::HIDDEN);
}

void StarAnimation::Skip() {
    m_starCounter->Refresh();
    SetState(State::HIDDEN);
}

void StarAnimation::SetState(State state) {
    m_state.Enter(state);
    m_visual->object().SetActive(state != State::HIDDEN);
    if (state == State::APPEARING) {
        PlaySound("levelCompleteStarAppearing");
        m_visual->object().SetLocalPosition({});
        // Poses the star at once, transparent and at five times its size; otherwise it could show
        // in the pose its last flight ended with until the next update.
        Appear();
    } else if (state == State::FLYING) {
        PlaySound("levelCompleteStarFlying");
    }
}

void StarAnimation::Update(const FrameTime& time) {
    m_state.Advance(time.delta);
    if (m_state == State::APPEARING)
        Appear();
    else if (m_state == State::FLYING)
        Fly();
}

void StarAnimation::Appear() {
    const float progress = m_state.Progress(APPEARING_DURATION);
    m_visual->SetAlpha(Easing::Apply(0.0f, 1.0f, progress, 1, EasingType::IN_QUADRATIC));
    m_visual->object().SetScale(Easing::Apply(SCALE_LARGE, 1.0f, progress, 1, EasingType::OUT_BOUNCE));
    if (progress >= 1)
        SetState(State::FLYING);
}

void StarAnimation::Fly() {
    // Posed before the time check, so that the star completes its path before it is hidden and the
    // counter reacts.
    FLIGHT.Pose(m_visual->object(), object().worldPosition(), m_starCounter->target(), m_state.timer());
    if (!m_state.Reached(FLIGHT.duration))
        return;
    PlaySound("levelCompleteStarCollected");
    m_starCounter->Animate();
    SetState(State::HIDDEN);
}

} // namespace puzzle
