/*
 * Runs the timed hint offer as a state machine: hidden, appearing, showing, disappearing, then
 * hidden again. Update advances the state's clock and moves on when it runs out, while SetState
 * gives each state its starting look. One flag, m_shown, keeps the offer from coming back by
 * itself until Reset clears it; both an offer made and a hint shown set it. The bindings of
 * OnCreated must be in place before Init or OnEnabled, since both call Hide, which uses them.
 */
#include "puzzle/screen/FreeHintTimer.h"

#include "engine/canvas/CanvasGroup.h"
#include "foundation/audio/SoundEffectManager.h"
#include "foundation/config/Config.h"
#include "foundation/profile/Profile.h"
#include "foundation/utils/Easing.h"
#include "puzzle/level/Interruption.h"
#include "puzzle/level/Level.h"
#include "services/ads/AdvertisingManager.h"
#include "ui/widgets/SlicedProgressBar.h"

namespace puzzle {

using namespace engine;
using namespace foundation;

namespace {

constexpr float FADE_DURATION = 0.25f;
/// Longer than the fade, so that a press at the very last moment still gets the offer instead of costing coins.
constexpr float DISAPPEARING_DURATION = 0.5f;

} // namespace

void FreeHintTimer::OnCreated() {
    Bind(m_canvasGroup);
    Bind(m_progressFill, "Fill");
}

void FreeHintTimer::Init(std::function<void()> clickCallback) {
    m_clickCallback = std::move(clickCallback);
    m_showingDuration = Config::instance().GetAmount("game.hint.timedOffer.duration", 0.0f);
    Hide();
}

void FreeHintTimer::OnEnabled() {
    ListenWhileEnabled(Level::events().OnHintShown, [this](const Level&) { m_shown = true; });
    // A win takes the offer away but does not use it up: the next level may still get it.
    ListenWhileEnabled(Level::events().OnVictory, [this](const Level&, bool) { Hide(); });
    Hide();
}

// Does not ask IsDue, so a direct call shows the offer whatever the settings. A call while it is
// visible neither replays the sound nor restarts the fade.
void FreeHintTimer::Show() {
    if (visible())
        return;
    PlaySound("freeHintShown");
    m_shown = true;
    SetState(State::APPEARING);
    events().OnShow.Raise();
}

void FreeHintTimer::Reset() {
    m_shown = false;
    Hide();
}

void FreeHintTimer::OnPointerClick(const PointerEvent& event) {
    if (visible() && event.button == PointerButton::PRIMARY && m_clickCallback)
        m_clickCallback();
}

void FreeHintTimer::SetState(State state) {
    // Entered first, because the lines below read the new state, through visible() too.
    m_state.Enter(state);
    m_canvasGroup->SetAlpha(m_state.IsAnyOf(State::SHOWING, State::DISAPPEARING) ? 1 : 0);
    m_canvasGroup->SetBlocksTouches(visible());
    m_progressFill->SetFillAmount(state == State::DISAPPEARING ? 0 : 1);
}

// The settings are read on each call, unlike the showing duration, which Init reads once. Without
// the enabled setting there is no offer.
bool FreeHintTimer::IsDue() const {
    Config& config = Config::instance();
    const bool enabled = config.GetValue("game.hint.timedOffer.enabled", false);
    const float delay = config.GetAmount("game.hint.timedOffer.delay", 0.0f);
    const int threshold = config.GetAmount("game.hint.timedOffer.unlockStarThreshold", 0);
    return enabled && !m_shown && m_state.Reached(delay) && Profile::instance().player().stars() >= threshold &&
           services::AdvertisingManager::instance().CanShowRewardedVideo();
}

void FreeHintTimer::Update(const FrameTime& time) {
    // Nothing advances during an interruption, neither the wait nor the bar.
    if (IsPlayInterrupted())
        return;
    m_state.Advance(time.unscaledDelta);
    const float faded = Easing::Apply(0.0f, 1.0f, m_state.timer(), FADE_DURATION, EasingType::OUT_CUBIC);
    switch (m_state) {
    case State::HIDDEN:
        if (IsDue())
            Show();
        break;
    case State::APPEARING:
        m_canvasGroup->SetAlpha(faded);
        if (m_state.Reached(FADE_DURATION))
            SetState(State::SHOWING);
        break;
    case State::SHOWING:
        // With a duration of 10 seconds, the bar is at 0.6 after 4.
        m_progressFill->SetFillAmount(1 - m_state.Progress(m_showingDuration));
        if (m_state.Reached(m_showingDuration))
            SetState(State::DISAPPEARING);
        break;
    case State::DISAPPEARING:
        m_canvasGroup->SetAlpha(1 - faded);
        if (m_state.Reached(DISAPPEARING_DURATION)) {
            // Hidden before the event, so that listeners find visible() false.
            Hide();
            events().OnHide.Raise();
        }
        break;
    }
}

} // namespace puzzle
