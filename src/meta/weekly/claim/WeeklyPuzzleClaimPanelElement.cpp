/*
 * Poses the coin and its amount through the ClaimAnimation timeline. Init records where both stand
 * in the template, and Reset stores the amount and returns to INITIAL. OnEntered then sets
 * visibility and starting positions for each state, while Pose computes the moving stages from the
 * state's timer. The comparisons of states depend on the order of the enum, so a new state has to
 * be placed with care.
 */
#include "meta/weekly/claim/WeeklyPuzzleClaimPanelElement.h"

#include "ui/animations/Flight.h"

namespace meta {

using namespace engine;
using namespace foundation;

namespace {

constexpr float ICON_HIDDEN_SCALE = 0.01f;
constexpr float ICON_APPEARING_SCALE = 1.2f;
constexpr float VALUE_COUNTING_SCALE = 1.2f;
constexpr float VALUE_MOVING_SCALE = 0.8f;
constexpr float ICON_APPEARING_DURATION = 0.15f;
constexpr float VALUE_COUNTING_DURATION = 0.55f;
constexpr float VALUE_MOVING_DURATION = 0.45f;
constexpr ui::Flight ICON_FLIGHT{.duration = 0.65f, .curveOffset = {-120, 400}, .endScale = 0.75f};

} // namespace

void WeeklyPuzzleClaimPanelElement::Init(ui::CurrencyCounter& counter) {
    m_counter = counter;
    Bind(m_valueText, "Value");
    Bind(m_icon, "Icon");
    // Read before anything has moved; entering INITIAL below already puts both back to these
    // positions.
    m_iconOrigin = m_icon->object().localPosition();
    m_valueTextOrigin = m_valueText->object().localPosition();
    Enter(State::INITIAL);
}

void WeeklyPuzzleClaimPanelElement::Reset(int value) {
    m_value = value;
    Enter(State::INITIAL);
}

void WeeklyPuzzleClaimPanelElement::OnEntered(State state) {
    // The coin shows from VALUE_COUNTING through ICON_MOVING, the amount only through
    // VALUE_MOVING. In ICON_APPEARING this sets 0, and Pose fades the coin in from there.
    m_icon->SetAlpha(state >= State::VALUE_COUNTING && state != State::DONE ? 1 : 0);
    m_valueText->SetAlpha(state >= State::VALUE_COUNTING && state <= State::VALUE_MOVING ? 1 : 0);
    if (state <= State::ICON_APPEARING) {
        m_icon->object().SetLocalPosition(m_iconOrigin);
        m_valueText->object().SetLocalPosition(m_valueTextOrigin);
    } else if (state == State::ICON_MOVING) {
        // Taken once, since Pose moves the icon itself and each frame's flight must be measured
        // from the same start.
        m_iconFlightStartPosition = m_icon->object().worldPosition();
    } else if (state == State::DONE) {
        m_counter->Animate();
    }
}

float WeeklyPuzzleClaimPanelElement::duration() const {
    switch (m_state) {
    case State::ICON_APPEARING: return ICON_APPEARING_DURATION;
    case State::VALUE_COUNTING: return VALUE_COUNTING_DURATION;
    case State::VALUE_MOVING: return VALUE_MOVING_DURATION;
    case State::ICON_MOVING: return ICON_FLIGHT.duration;
    // Only the two delay states matter here, as the base class does not ask for a duration at
    // rest.
    default: return delayDuration();
    }
}

void WeeklyPuzzleClaimPanelElement::Pose() {
    // The types are deduced so that it serves both numbers and positions; plain 0 and 1 would be
    // deduced as int, hence 0.0f and 1.0f.
    const auto ease = [this](auto from, auto to, EasingType type) {
        return Easing::Apply(from, to, m_state.timer(), duration(), type);
    };
    SceneObject& icon = m_icon->object();
    SceneObject& value = m_valueText->object();
    if (m_state == State::ICON_APPEARING) {
        m_icon->SetAlpha(ease(0.0f, 1.0f, EasingType::OUT_QUADRATIC));
        icon.SetScale(ease(ICON_HIDDEN_SCALE, ICON_APPEARING_SCALE, EasingType::OUT_CUBIC));
    } else if (m_state == State::VALUE_COUNTING) {
        const double share = m_state.Progress(duration());
        // Eased over the 0.15 seconds of the icon's own stage, not the 0.55 of the count, so the
        // coin settles from 1.2 to 1 while the number is still climbing.
        icon.SetScale(
            Easing::Apply(ICON_APPEARING_SCALE, 1.0f, m_state.timer(), ICON_APPEARING_DURATION, EasingType::OUT_CUBIC));
        value.SetScale(ease(VALUE_COUNTING_SCALE, 1.0f, EasingType::LINEAR));
        // With an amount of 250, 0.22 of the 0.55 seconds is a share of 0.4 and shows 100.
        m_valueText->SetText(std::to_string(RoundToInt(share * m_value)));
    } else if (m_state == State::VALUE_MOVING) {
        value.SetLocalPosition(ease(m_valueTextOrigin, m_iconOrigin, EasingType::IN_BACK));
        value.SetScale(ease(1.0f, VALUE_MOVING_SCALE, EasingType::IN_BACK));
    } else if (m_state == State::ICON_MOVING) {
        ICON_FLIGHT.Pose(icon, m_iconFlightStartPosition, m_counter->target(), m_state.timer());
    }
}

} // namespace meta
