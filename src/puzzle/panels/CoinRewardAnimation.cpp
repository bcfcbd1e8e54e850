/*
 * Fills a bar towards the next coin and, if that completes it, moves the coin into place and shows
 * its value. Reset sets the step, AnimateProgress starts the run, and AnimateCollection later
 * hands over to the CoinPrize; done() tells when either phase is over. Pose works out the whole
 * look from the state and its timer, which is what lets Skip jump ahead.
 */
#include "puzzle/panels/CoinRewardAnimation.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/NextState.h"
#include "engine/text/Text.h"
#include "foundation/audio/SoundEffectManager.h"
#include "puzzle/panels/CoinPrize.h"
#include "ui/animations/ShineEffect.h"
#include "ui/widgets/SlicedProgressBar.h"

namespace puzzle {

using namespace engine;
using namespace foundation;

namespace {

constexpr Vec2 COIN_MOVEMENT_OFFSET{-237, 9};

} // namespace

void CoinRewardAnimation::Init(ui::CurrencyCounter& counter) {
    Bind(m_canvasGroup);
    Bind(m_prize);
    Bind(m_bar, "CoinRewardProgressBackground");
    Bind(m_progressFill, "CoinRewardProgressFill");
    Bind(m_progressText, "CoinRewardProgressText");
    m_prize->Init(counter);
    Reset({}, 0);
}

void CoinRewardAnimation::Reset(CoinBarStep step, int value) {
    m_step = step;
    // No progress equals -1, so the next Pose with a bar writes the text even if only the total
    // has changed.
    m_shownProgress = -1;
    // Comes before SetState, whose Pose then sets the coin's offset and the value's alpha over
    // those of the prize.
    m_prize->Reset();
    m_prize->ShowValue(value);
    SetState(State::HIDDEN);
}

void CoinRewardAnimation::AnimateProgress() {
    // Without a bar there is nothing to play, and PROGRESS_SHOWING counts as done at once.
    SetState(m_step.total > 0 ? State::APPEARING : State::PROGRESS_SHOWING);
}

void CoinRewardAnimation::AnimateCollection(bool coinsMultiplied, int multipliedValue) {
    SetState(State::COLLECTING);
    m_prize->Collect(coinsMultiplied, multipliedValue);
}

void CoinRewardAnimation::Skip() {
    // Skips only the phase that is running. Before the collection it goes to the end the step
    // would have reached: 4 to 5 of 5 shows the value, 2 to 3 of 5 the bar.
    if (m_state == State::COLLECTING)
        m_prize->Skip();
    else
        SetState(m_step.fillsBar() ? State::VALUE_SHOWING : State::PROGRESS_SHOWING);
}

bool CoinRewardAnimation::done() const {
    return m_state == State::COLLECTING ? m_prize->done()
                                        : m_state.IsAnyOf(State::PROGRESS_SHOWING, State::VALUE_SHOWING);
}

void CoinRewardAnimation::SetState(State state) {
    m_state.Enter(state);
    if (state == State::PROGRESS_FILLING) {
        PlaySound("levelCompleteProgressBarFilling");
    } else if (state == State::COIN_HIGHLIGHT) {
        PlaySound("levelCompleteProgressBarFull");
        // The state has been entered already, so Lookup gives the highlight's own duration and the
        // shine lasts as long.
        m_prize->shine().Play(0.0f, m_state.Lookup(STATE_DURATION));
    }
    Pose();
}

void CoinRewardAnimation::Update(const FrameTime& time) {
    const float duration = m_state.Lookup(STATE_DURATION);
    // A state without a duration holds until a call from outside changes it.
    if (duration <= 0)
        return;
    m_state.Advance(time.delta);
    if (m_state.Reached(duration))
        SetState(nextState());
    else
        Pose();
}

CoinRewardAnimation::State CoinRewardAnimation::nextState() const {
    // The run ends early at the bar if the completion did not advance it, or if the bar is not
    // full after filling.
    if ((m_state == State::APPEARING && m_step.from == m_step.to) ||
        (m_state == State::PROGRESS_FILLING && !m_step.fillsBar()))
        return State::PROGRESS_SHOWING;
    return m_state == State::PROGRESS_FILLING_DELAY ? State::COIN_HIGHLIGHT : NextState(m_state.get());
}

float CoinRewardAnimation::ProgressOf(State state) const {
    if (m_state == state)
        return m_state.Progress(m_state.Lookup(STATE_DURATION));
    // Compares by the order of declaration: states passed count as 1 and those to come as 0.
    // Moving an enumerator therefore changes what Pose shows.
    return m_state > state ? 1 : 0;
}

void CoinRewardAnimation::Pose() {
    // Leaves before the division by the total below.
    if (m_step.total < 1)
        return m_canvasGroup->SetAlpha(0);
    const auto eased = [this](State state, EasingType type) {
        return Easing::Apply(0.0f, 1.0f, ProgressOf(state), 1, type);
    };
    m_canvasGroup->SetAlpha(eased(State::APPEARING, EasingType::IN_QUADRATIC));

    const float filled = eased(State::PROGRESS_FILLING, EasingType::IN_OUT_QUADRATIC);
    // From 4 to 5 of 5 the fill runs from 0.8 to 1, while the text changes from "4/5" to "5/5"
    // halfway.
    m_progressFill->SetFillAmount(Lerp<float>(m_step.from, m_step.to, filled) / static_cast<float>(m_step.total));
    const int progress = filled < 0.5f ? m_step.from : m_step.to;
    // Pose runs on every frame of a timed state, so the text is set only when its number changes.
    if (std::exchange(m_shownProgress, progress) != progress)
        m_progressText->SetText(fmt::format("{}/{}", progress, m_step.total));

    const float moved = eased(State::COIN_MOVING, EasingType::OUT_QUADRATIC);
    // One eased value drives both, so the bar is gone just as the coin arrives; at 0.5 the coin's
    // offset is (-118.5, 4.5).
    m_bar->SetAlpha(1 - moved);
    m_prize->SetCoinOffset(COIN_MOVEMENT_OFFSET * moved);
    m_prize->SetValueAlpha(eased(State::VALUE_APPEARING, EasingType::IN_QUADRATIC));
}

} // namespace puzzle
