/*
 * Plays a gift box that grows in, loses its lid and releases a coin prize, as a chain of timed
 * states. Opening enters the chain, updates advance it by unscaled time until the box rests open,
 * and collecting leaves the rest to the prize. Each state change snaps box and lid to the pose
 * that fits the new state, so the frame updates only pose the part that is moving. Init has to
 * come first, as it binds the nodes and records the resting positions.
 */
#include "puzzle/panels/GiftAnimation.h"

#include "engine/canvas/Image.h"
#include "engine/core/NextState.h"
#include "foundation/audio/SoundEffectManager.h"
#include "puzzle/panels/CoinPrize.h"

namespace puzzle {

using namespace engine;
using namespace foundation;

namespace {

constexpr float BOX_SCALE_SMALL = 0.01f;
constexpr float CONTAINER_SCALE_SMALL = 0.85f;
constexpr Vec2 TOP_OPEN_ANIMATION_OFFSET{0, 356};

} // namespace

void GiftAnimation::Init(ui::CurrencyCounter& coinCounter) {
    Bind(m_boxContainer, "BoxContainer");
    Bind(m_top, "Top");
    Bind(m_rays, "Rays");
    Bind(m_prize, "CoinRewardContainer");
    m_prize->Init(coinCounter);
    // Both positions are read before any pose moves the nodes, because PoseLid computes from them
    // each time.
    m_topStartPosition = m_top->object().localPosition();
    m_prizeOrigin = m_prize->object().localPosition();
}

void GiftAnimation::ShowValue(int coinReward) {
    m_prize->ShowValue(coinReward);
}

void GiftAnimation::Open(int coinReward) {
    PlaySound("hintAwarded");
    ShowValue(coinReward);
    SetState(State::APPEARING);
}

void GiftAnimation::Collect(bool multiplied, int updatedCoinReward) {
    SetState(State::COLLECTING);
    m_prize->Collect(multiplied, updatedCoinReward);
}

void GiftAnimation::Skip() {
    if (m_state == State::COLLECTING)
        m_prize->Skip();
    else
        SetState(State::OPEN);
}

bool GiftAnimation::animating() const {
    return m_state == State::COLLECTING ? !m_prize->done() : !m_state.IsAnyOf(State::HIDDEN, State::OPEN);
}

void GiftAnimation::SetState(State state) {
    m_state.Enter(state);
    if (state == State::HIDDEN)
        m_prize->Reset();
    m_boxContainer->SetActive(state != State::HIDDEN);
    // The comparisons rely on the declaration order of the states: SHOWING gives a full box with a
    // closed lid, OPEN gives both at 1.
    PoseBox(state > State::APPEARING ? 1 : 0);
    PoseLid(state > State::OPENING ? 1 : 0);
}

void GiftAnimation::Update(const FrameTime& time) {
    if (!m_state.IsAnyOf(State::APPEARING, State::SHOWING, State::OPENING))
        return;
    m_state.Advance(time.unscaledDelta);
    const float progress = m_state.Progress(m_state.Lookup(STATE_DURATION));
    if (progress >= 1)
        SetState(NextState(m_state.get()));
    else if (m_state == State::APPEARING)
        PoseBox(progress);
    else if (m_state == State::OPENING)
        PoseLid(progress);
}

void GiftAnimation::PoseBox(float progress) {
    m_boxContainer->SetScale(Easing::Apply(BOX_SCALE_SMALL, 1.0f, progress, 1, EasingType::OUT_BACK));
    m_rays->SetAlpha(Easing::Apply(0.0f, 1.0f, progress, 1, EasingType::OUT_CUBIC));
}

void GiftAnimation::PoseLid(float progress) {
    const float lifted = Easing::Apply(0.0f, 1.0f, progress, 1, EasingType::OUT_CUBIC);
    // With `lifted` at 0.5 the lid is offset by 178 and half transparent.
    m_top->object().SetLocalPosition(m_topStartPosition + TOP_OPEN_ANIMATION_OFFSET * lifted);
    m_top->SetAlpha(1 - lifted);
    m_prize->object().SetLocalPosition(Easing::Apply(Vec2(0), m_prizeOrigin, progress, 1, EasingType::OUT_BACK));
    m_prize->object().SetScale(Lerp(CONTAINER_SCALE_SMALL, 1.0f, lifted));
}

} // namespace puzzle
