/*
 * Plays the end of a weekly board as a chain of timed states. Play enters the first delay, and
 * each Update advances the timer, poses the object for the current state and moves on when its
 * duration is over. SetState does what is needed once on entry: sounds, hiding the board,
 * resetting the placement. Init must run first, as it supplies the board, the target and the bound
 * parts.
 */
#include "meta/weekly/WeeklyPuzzleBoardCompleteAnimation.h"

#include "engine/core/NextState.h"
#include "foundation/audio/SoundEffectManager.h"
#include "ui/animations/Flight.h"

namespace meta {

using namespace engine;
using namespace foundation;

namespace {

constexpr float FLYING_DURATION = 0.65f;
// One entry for each State, in the enum's order. The six running states add up to 2.35, and done()
// turns true after 2.25, when DISAPPEARING begins.
constexpr std::array STATE_DURATION{0.0f, 0.25f, 0.35f, 0.35f, 0.65f, FLYING_DURATION, 0.1f, 0.0f};
constexpr float SHRINKING_SCALE = 0.6f;
constexpr float FRAME_APPEARING_SCALE = 0.8f;
constexpr float FRAME_APPEARING_OVERSHOOT = 2;
constexpr float FRAME_APPEARING_ANGLE = 10;
constexpr float FLYING_ANGLE = 30;
constexpr ui::Flight FLIGHT{.duration = FLYING_DURATION,
                            .curveOffset = {-800, -100},
                            .startScale = FRAME_APPEARING_SCALE,
                            .endScale = 0.1f,
                            .pace = EasingType::IN_OUT_QUADRATIC};

} // namespace

void WeeklyPuzzleBoardCompleteAnimation::Init(WeeklyPuzzleBoardVisual& board, SceneObject& target) {
    m_board = board;
    m_target = target;
    // Saved before anything here moves the object, since Reset below already puts it back to this
    // placement.
    m_home = object().placement();
    m_shineEffect = object().AddComponent<ui::ShineEffect>();
    Bind(m_polaroidContainer, "Polaroid");
    Bind(m_polaroidImage, "PolaroidImage");
    Reset();
}

void WeeklyPuzzleBoardCompleteAnimation::Play() {
    // Taken here and not in Init, since the board creates its material on its first Load.
    m_polaroidImage->SetMaterial(m_board->imageMaterial());
    SetState(State::INITIAL_DELAY);
}

void WeeklyPuzzleBoardCompleteAnimation::SetState(State state) {
    m_state.Enter(state);
    // Relies on the enum's order: the board is hidden once the photo has faded in, and stays so
    // through DONE until Reset or Play.
    m_board->object().SetActive(state < State::FRAME_APPEARING_DELAY);
    if (m_state.IsAnyOf(State::INITIAL, State::DONE)) {
        m_polaroidContainer->SetAlpha(0);
        object().SetPlacement(m_home);
    } else if (state == State::FRAME_APPEARING) {
        m_shineEffect->Play(m_board->imageMaterial(), 0);
        PlaySound("levelCompleteStarAppearing");
    } else if (state == State::FLYING) {
        // Kept from the moment of entry, because Pose moves the object on every frame of the
        // flight.
        m_flightStartPosition = object().worldPosition();
        PlaySound("levelCompleteStarFlying");
    } else if (state == State::DISAPPEARING) {
        PlaySound("levelCompleteStarCollected");
    }
}

void WeeklyPuzzleBoardCompleteAnimation::Update(const FrameTime& time) {
    if (m_state.IsAnyOf(State::INITIAL, State::DONE))
        return;
    m_state.Advance(time.delta);
    // Comes before the change of state, so that a state's final frame still uses its own easing.
    Pose();
    if (m_state.Reached(m_state.Lookup(STATE_DURATION)))
        SetState(NextState(m_state.get()));
}

void WeeklyPuzzleBoardCompleteAnimation::Pose() {
    const auto ease = [this](float from, float to, EasingType type, float param = 1) {
        return Easing::Apply(from, to, m_state.timer(), m_state.Lookup(STATE_DURATION), type, param);
    };
    if (m_state == State::SHRINKING) {
        object().SetScale(ease(1, SHRINKING_SCALE, EasingType::IN_OUT_QUADRATIC));
    } else if (m_state == State::FRAME_APPEARING) {
        object().SetRotation(ease(0, FRAME_APPEARING_ANGLE, EasingType::OUT_QUADRATIC));
        object().SetScale(
            ease(SHRINKING_SCALE, FRAME_APPEARING_SCALE, EasingType::OUT_BACK, FRAME_APPEARING_OVERSHOOT));
        m_polaroidContainer->SetAlpha(ease(0, 1, EasingType::OUT_CUBIC));
    } else if (m_state == State::FLYING) {
        object().SetRotation(ease(FRAME_APPEARING_ANGLE, FLYING_ANGLE, EasingType::IN_BACK));
        FLIGHT.Pose(object(), m_flightStartPosition, *m_target, m_state.timer());
    } else if (m_state == State::DISAPPEARING) {
        m_polaroidContainer->SetAlpha(ease(1, 0, EasingType::OUT_CUBIC));
    }
}

} // namespace meta
