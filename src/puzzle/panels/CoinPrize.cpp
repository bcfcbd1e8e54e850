/*
 * Runs the collection of a coin as a chain of timed states. Collect chooses where the chain
 * starts, Update advances the timer and moves on when a state's time is up, SetState does what
 * happens once on entry, and Pose what changes from frame to frame. Init must come first, since it
 * binds the parts that the other methods use.
 */
#include "puzzle/panels/CoinPrize.h"

#include "engine/core/NextState.h"
#include "engine/templates/Properties.h"
#include "engine/text/Text.h"
#include "foundation/audio/SoundEffectManager.h"
#include "ui/animations/ShineEffect.h"
#include "ui/widgets/CurrencyCounter.h"

namespace puzzle {

using namespace engine;
using namespace foundation;
using namespace ui;

namespace {

constexpr float VALUE_ANIMATION_SCALE = 1.3f;

} // namespace

void CoinPrize::Configure(Properties& properties) {
    properties.Read("multiplyDelay", m_multiplyDelay);
    properties.Read("flightDuration", m_flight.duration);
    properties.Read("ignoreTimescale", m_ignoreTimescale);
}

void CoinPrize::Init(CurrencyCounter& counter) {
    m_counter = counter;
    Bind(m_coin, "CoinRewardIcon");
    Bind(m_shine, "CoinRewardIcon");
    Bind(m_valueText, "CoinRewardValueText");
    // Offsets are added to this place, so it has to be read before the coin is first moved.
    m_coinOrigin = m_coin->localPosition();
}

// A collection can be cut short in any state, so this undoes whatever one may have left behind: a
// half-scaled text, a hidden coin, a faded value.
void CoinPrize::Reset() {
    m_state.Enter(State::RESTING);
    m_shine->Stop();
    m_coin->SetActive(true);
    m_coin->SetScale(1);
    SetCoinOffset({});
    m_valueText->object().SetScale(1);
    SetValueAlpha(1);
}

void CoinPrize::ShowValue(int coins) {
    m_valueText->SetText(std::to_string(coins));
}

void CoinPrize::SetValueAlpha(float alpha) {
    m_valueText->SetAlpha(alpha);
}

void CoinPrize::Collect(bool multiplied, int multipliedValue) {
    m_multipliedValue = multipliedValue;
    // With the default times the multiplied path takes 0.35 + 0.1 + 0.45 + 0.35 + 0.25 + 0.75 =
    // 2.25, the plain one 0.25 + 0.75 = 1.
    SetState(multiplied ? State::VALUE_MULTIPLYING_PRE_DELAY : State::VALUE_DISAPPEARING);
}

void CoinPrize::SetState(State state) {
    m_state.Enter(state);
    if (state == State::VALUE_MULTIPLYING_GROWING) {
        PlaySound("levelCompleteCoinValueDoubled");
        m_shine->Play(0.0f);
        ShowValue(m_multipliedValue);
    } else if (state == State::COIN_FLYING) {
        PlaySound("levelCompleteCoinFlying");
        // Taken on entry, since the coin may have been offset from its place in the template.
        m_flightStartPosition = m_coin->worldPosition();
    } else if (state == State::DONE) {
        // Both a finished flight and Skip end up here, so the final look does not depend on the
        // way taken.
        m_counter->Refresh();
        m_coin->SetActive(false);
        SetValueAlpha(0);
    }
}

float CoinPrize::duration() const {
    // This delay and the flight time can be set by the template; their entries in the table are
    // only zeros.
    if (m_state == State::VALUE_MULTIPLYING_PRE_DELAY)
        return m_multiplyDelay;
    return m_state == State::COIN_FLYING ? m_flight.duration : m_state.Lookup(STATE_DURATION);
}

void CoinPrize::Update(const FrameTime& time) {
    if (m_state.IsAnyOf(State::RESTING, State::DONE))
        return;
    m_state.Advance(m_ignoreTimescale ? time.unscaledDelta : time.delta);
    // Posing comes before the check, so a state's last pose is applied even in the frame that ends
    // it.
    Pose();
    if (!m_state.Reached(duration()))
        return;
    // Belongs to a coin that really arrives. In SetState it would also run on Skip.
    if (m_state == State::COIN_FLYING) {
        PlaySound("levelCompleteStarCollected");
        m_counter->Animate();
    }
    SetState(NextState(m_state.get()));
}

void CoinPrize::Pose() {
    const auto ease = [this](float from, float to, EasingType type) {
        return Easing::Apply(from, to, m_state.timer(), duration(), type);
    };
    if (m_state == State::VALUE_MULTIPLYING_GROWING)
        m_valueText->object().SetScale(ease(1, VALUE_ANIMATION_SCALE, EasingType::OUT_CUBIC));
    else if (m_state == State::VALUE_MULTIPLYING_SHRINKING)
        m_valueText->object().SetScale(ease(VALUE_ANIMATION_SCALE, 1, EasingType::IN_CUBIC));
    else if (m_state == State::VALUE_DISAPPEARING)
        SetValueAlpha(ease(1, 0, EasingType::OUT_QUADRATIC));
    else if (m_state == State::COIN_FLYING)
        m_flight.Pose(*m_coin, m_flightStartPosition, m_counter->target(), m_state.timer());
}

} // namespace puzzle
