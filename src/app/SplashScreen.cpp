/*
 * Runs the splash screen as a chain of states: the progress bar fades, a notice about a damaged
 * profile may show, consent is asked for if still missing, and the screen fades out into the game.
 * SetState performs what a state does once on entering, while Update advances the timer and
 * watches for the end of a state. The two notices have no time limit and end only through a
 * popup's callback or the accept button. STATE_DURATION has one entry per state in the order of
 * the enum.
 */
#include "app/SplashScreen.h"

#include "engine/Runtime.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RawImage.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "foundation/audio/MusicManager.h"
#include "foundation/config/Config.h"
#include "foundation/profile/Profile.h"
#include "foundation/utils/Easing.h"
#include "platform/shell/Shell.h"
#include "puzzle/worlds/LevelManager.h"
#include "services/Plugins.h"
#include "services/ads/AdvertisingManager.h"
#include "ui/effects/Fader.h"
#include "ui/menus/PopupManager.h"
#include "ui/menus/ScreenManager.h"

namespace app {

using namespace engine;
using namespace foundation;
using namespace ui;

namespace {

constexpr float MUSIC_FADE_DURATION = 3;

/// False when the player is past it, or it cannot be played.
bool LoadFirstLevel() {
    // A missing or empty list leads to the home screen.
    const auto* worldIDs = Config::instance().GetArray<std::string>("profile.initialWorldIDs");
    if (!worldIDs || worldIDs->empty())
        return false;
    const std::string& worldID = worldIDs->front();
    const auto status = Profile::instance().progress().GetLevelStatus(GameMode::BASIC, worldID, 0);
    // The level is loaded only if it is not completed yet. True therefore means that it is loaded
    // and ready to show.
    return status != ProfileProgress::Status::COMPLETED &&
           puzzle::LevelManager::instance().LoadLevel(GameMode::BASIC, worldID, 0);
}

void OpenFirstScreen() {
    services::AdvertisingManager::instance().ShowBanner();
    puzzle::LevelManager::instance().SetMode(GameMode::BASIC);
    // The argument is evaluated first, so the level is already loaded when the screen "game"
    // opens.
    ScreenManager::instance().SetScreen(LoadFirstLevel() ? "game" : ScreenManager::HOME_SCREEN, Navigation::RESET);
}

} // namespace

void SplashScreen::OnInit() {
    Bind(m_logo, "Logo");
    Bind(m_progressContainer, "ProgressContainer");
    Bind(m_consentContainer, "ConsentContainer");
    Bind(m_consentBody, "ConsentBody");
}

void SplashScreen::OnHide() {
    // The screen that follows resets the stack, which leaves this one hidden but alive.
    if (m_state == State::DONE)
        m_logo->texture()->uploaded().reset();
}

void SplashScreen::OnButtonClicked(std::string_view name) {
    // The state check makes a second click during the fade do nothing, so the consent is not
    // granted twice and the fade does not restart.
    if (name != "ButtonAccept" || m_state != State::CONSENT_POPUP)
        return;
    services::GrantConsent();
    SetState(State::FADING_OUT);
}

// Entering a state can lead straight to another one from within this call: DAMAGED_PROFILE_POPUP
// moves on to the consent when its popup cannot be shown.
void SplashScreen::SetState(State state) {
    m_state.Enter(state);
    switch (state) {
    case State::INITIAL:
        // Undoes what an earlier showing may have left visible.
        m_consentContainer->SetActive(false);
        return MusicManager::instance().CrossFade("loop", MUSIC_FADE_DURATION);
    case State::DAMAGED_PROFILE_POPUP: return TellOfDamagedProfile();
    case State::CONSENT_POPUP: return m_consentContainer->SetActive(true);
    case State::FADING_OUT: return Fader::instance().FadeOut();
    case State::DONE: return OpenFirstScreen();
    default: return;
    }
}

void SplashScreen::Update(const FrameTime& time) {
    // Unscaled time keeps the screen moving even when game time is slowed or stopped.
    m_state.Advance(time.unscaledDelta);
    const float duration = m_state.Lookup(STATE_DURATION);
    switch (m_state) {
    case State::INITIAL: return SetState(State::PROGRESS_BAR_FADING_OUT);
    case State::PROGRESS_BAR_FADING_OUT:
        // Goes from opaque to invisible in 0.5 seconds, followed by a pause of 0.25 seconds in the
        // next state.
        m_progressContainer->SetAlpha(Easing::Apply(1.0f, 0.0f, m_state.timer(), duration, EasingType::OUT_CUBIC));
        if (m_state.Reached(duration))
            SetState(State::PROGRESS_BAR_FADING_OUT_DELAY);
        return;
    case State::PROGRESS_BAR_FADING_OUT_DELAY:
        if (m_state.Reached(duration)) {
            // A path in damagedCopy means that there is something to tell. The consent follows
            // only after that notice.
            if (Profile::instance().meta().damagedCopy.empty())
                AskForConsent();
            else
                SetState(State::DAMAGED_PROFILE_POPUP);
        }
        return;
    case State::DAMAGED_PROFILE_POPUP: return;
    case State::CONSENT_POPUP: return CheckTextLinkClicks();
    case State::FADING_OUT:
        // The fader sets the pace here; the state's own duration of 0 is not used.
        if (!Fader::instance().animating())
            SetState(State::DONE);
        return;
    case State::DONE: return;
    }
}

// Both ways out of the damaged profile check meet here. Consent given in an earlier session skips
// straight to the fade.
void SplashScreen::AskForConsent() {
    SetState(Profile::instance().player().consentGranted ? State::FADING_OUT : State::CONSENT_POPUP);
}

void SplashScreen::TellOfDamagedProfile() {
    // Told once: the place is forgotten as soon as it shows, whether or not the player reads on.
    Profile& profile = Profile::instance();
    // Takes the path out of the profile and leaves it empty. The local copy is needed for the
    // popup's text below.
    const std::string copy = std::exchange(profile.meta().damagedCopy, {});
    profile.Save();
    const auto onClosed = Guarded([this](bool, const Params&) { AskForConsent(); });
    // If the popup does not show, its callback cannot be relied on, and Update never leaves this
    // state by itself. Going on directly keeps the start from getting stuck.
    if (!PopupManager::instance().Show("profileDamaged", onClosed, {{"detail", copy}}))
        AskForConsent();
}

void SplashScreen::CheckTextLinkClicks() const {
    const Input& input = runtime().input();
    // The text is searched for a link only in a frame with a press; otherwise there is no link to
    // follow.
    const auto link = input.pointerPressed() ? m_consentBody->FindLink(input.pointerPosition()) : std::nullopt;
    if (!link)
        return;
    // Every link other than "terms" opens the privacy policy.
    const auto key = *link == "terms" ? "general.termsAndConditionsURL" : "general.privacyPolicyURL";
    Shared<platform::Shell>().OpenLink(Config::instance().GetValue(key, ""));
}

} // namespace app
