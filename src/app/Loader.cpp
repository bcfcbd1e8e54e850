/*
 * Walks through the start-up states in the order of the enum. SetState does the work of a state on
 * entering it, stepFinished decides in each Update whether to go on, and progress turns the state
 * into a value for the loading bar. STATE_DURATION ties them together: it has one entry per state,
 * in the order of the enum, and serves for waits, timeouts and weights. A new state needs an entry
 * at the same position.
 */
#include "app/Loader.h"

#include "app/Options.h"
#include "engagement/analytics/DeltaDNARemoteConfig.h"
#include "engine/core/NextState.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/managers/InitializationManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/utils/Numbers.h"
#include "services/Plugins.h"
#include "ui/menus/ScreenManager.h"

#include <array>
#include <numeric>

namespace app {

using namespace engine;
using namespace foundation;

namespace {

constexpr int LOADING_FRAME_RATE = 30;
constexpr int PLAYING_FRAME_RATE = 60;
constexpr const char* MAIN_SCENE = "Prefabs/Scenes/Main";

/// Both the wait of a delay state and every state's weight on the loading bar.
constexpr std::array<float, 14> STATE_DURATION{0,     0.05f, 0.1f,  0.05f, 0.3f,  0.05f, 0.1f,
                                               0.05f, 0.5f,  0.05f, 2,     0.05f, 0,     0};

// Adds up the entries ahead of the state, leaving out its own: 0.7 before LOADING_MAIN, 3.3 before
// DONE.
float DurationBefore(Loader::State state) {
    return std::accumulate(STATE_DURATION.begin(), STATE_DURATION.begin() + static_cast<int>(state), 0.0f);
}

// Config has been loaded by now, as the profile needs it. The session is counted and saved at
// once, so it counts even if the start goes no further.
void StartSession() {
    Profile& profile = Profile::instance();
    profile.Load();
    Utils::Increment(profile.meta().sessions);
    // An author at work gets neither ads nor reminders to come and play.
    if (Shared<Options>().editor) {
        // Both changes are saved, but to the editor's own profile, so the player's settings keep
        // their values.
        profile.player().adsRemoved = true;
        profile.settings().general.notifications = false;
    }
    profile.Save();
}

} // namespace

void Loader::OnCreated() {
    runtime().SetTargetFrameRate(LOADING_FRAME_RATE);
    // Without this the first Update would measure its step from 0 instead of from the loader's
    // creation.
    m_lastUpdateTime = runtime().clock().realTime();
}

void Loader::Update(const FrameTime&) {
    // Loading frames are long, and the frame time is capped; the waits are meant in real time.
    const double now = runtime().clock().realTime();
    // The exchange stores the new time and yields the previous one in a single step.
    m_state.Advance(static_cast<float>(now - std::exchange(m_lastUpdateTime, now)));
    if (runtime().input().KeyPressed(Key::ESCAPE))
        runtime().Quit();
    // At most one state is entered per Update, even when several waits have run out during a long
    // frame.
    if (stepFinished())
        SetState(NextState(state()));
}

void Loader::SetState(State state) {
    m_state.Enter(state);
    switch (state) {
    case State::LOADING_CONFIG: Config::instance().Load(); break;
    case State::LOADING_REMOTE_CONFIG: engagement::DeltaDNARemoteConfig::instance().Load(); break;
    case State::LOADING_PROFILE: StartSession(); break;
    case State::INITIALIZING_PLUGINS: services::StartPlugins(); break;
    // Returns before the scene is there. The status is kept for stepFinished and stepProgress,
    // which read it without a check and so rely on this state having been entered here.
    case State::LOADING_MAIN: m_mainLoadingStatus = runtime().LoadSceneAsync(MAIN_SCENE); break;
    case State::INITIALIZING_MANAGERS: InitializationManager::instance().Init(); break;
    case State::DONE:
        runtime().SetTargetFrameRate(PLAYING_FRAME_RATE);
        // The loader's last act besides choosing the screen. The raised frame rate stays in force
        // for the game.
        object().Destroy();
        ui::ScreenManager::instance().SetScreen(Shared<Options>().editor ? "levelEditor" : "splash");
        break;
    default: break;
    }
}

// Steps whose work is complete when SetState returns finish at once; their durations only weigh on
// the bar. The delay states wait for their time.
bool Loader::stepFinished() const {
    const bool timeIsUp = m_state.Reached(m_state.Lookup(STATE_DURATION));
    switch (m_state) {
    case State::LOADING_CONFIG:
    case State::LOADING_PROFILE:
    case State::INITIALIZING_PLUGINS: return true;
    // Waits 0.05 seconds at most, then the start goes on without the remote values. The delay
    // state that follows adds another 0.3 seconds.
    case State::LOADING_REMOTE_CONFIG: return engagement::DeltaDNARemoteConfig::instance().loaded() || timeIsUp;
    // No timeout applies to the main scene or the managers, since the game cannot go on without
    // them.
    case State::LOADING_MAIN: return m_mainLoadingStatus->done;
    case State::INITIALIZING_MANAGERS: return InitializationManager::instance().done();
    // Never finished, so Update does not step past the end of the enum or from DONE into ERROR.
    case State::DONE:
    case State::ERROR: return false;
    default: return timeIsUp;
    }
}

float Loader::stepProgress() const {
    switch (m_state) {
    case State::LOADING_MAIN: return m_mainLoadingStatus->progress;
    case State::INITIALIZING_MANAGERS: return InitializationManager::instance().progress();
    // Counts as complete from the start, so the bar is already full during the last wait.
    case State::INITIALIZING_MANAGERS_DELAY: return 1;
    default: return m_state.Progress(m_state.Lookup(STATE_DURATION));
    }
}

// The weight of the finished states plus the finished part of the current one, over the total of
// 3.3. Halfway through LOADING_MAIN that is (0.7 + 0.5 * 0.5) / 3.3, about 0.29.
float Loader::progress() const {
    return Clamp01((DurationBefore(m_state) + m_state.Lookup(STATE_DURATION) * stepProgress()) /
                   DurationBefore(State::DONE));
}

} // namespace app
