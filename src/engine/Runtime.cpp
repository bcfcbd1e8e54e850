/*
 * Builds the engine's services, runs them frame by frame and takes them down in order. A file-wide
 * pointer to the one live instance lets runtime() and the shared objects be reached from anywhere.
 * RunFrame polls requests first, then moves time on, finishes scene loads, and lets listeners,
 * input, scene and audio take their turns.
 */
#include "engine/Runtime.h"

#include "engine/audio/Audio.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/time/Clock.h"

#include <stdexcept>

namespace engine {

namespace {

// Set at the end of the constructor, so runtime() still throws while the services are being built.
Runtime* currentRuntime = nullptr;

} // namespace

Runtime* FindRuntime() {
    return currentRuntime;
}

Runtime& runtime() {
    if (!currentRuntime)
        throw std::logic_error("the engine is not running");
    return *currentRuntime;
}

SharedObjects& SharedObjects::current() {
    return runtime().shared();
}

// Members are built in the order the class declares them, which has to keep resources before
// templates, scene before canvas, and canvas before input.
Runtime::Runtime(Clock& clock, Options options)
    : m_clock(clock), m_dataFolder(std::move(options.dataFolder)), m_random(std::make_unique<Random>(options.seed)),
      m_resources(std::make_unique<Resources>(std::move(options.resourceFolder))),
      m_audio(std::make_unique<Audio>(options.audible ? Audio::Output::DEVICE : Audio::Output::LOOPBACK)),
      m_http(std::make_unique<HttpClient>()), m_templates(std::make_unique<TemplateLibrary>(*m_resources)),
      m_scene(std::make_unique<Scene>()), m_canvas(std::make_unique<Canvas>(*m_scene, options.canvasSize)),
      m_input(std::make_unique<Input>(*m_canvas)), m_lastRealTime(clock.realTime()) {
    // Throwing here skips the destructor, so the pointer to the runtime that is already running
    // stays intact.
    if (currentRuntime)
        throw std::logic_error("the engine is already running");
    currentRuntime = this;
}

Runtime::~Runtime() {
    // Components hear of the end while everything still exists, and are destroyed before the
    // shared objects they may use. The pointer goes last, because SharedObjects::current() finds
    // its way through runtime().
    m_scene->NotifyQuit();
    m_scene->Clear();
    m_shared.Clear();
    currentRuntime = nullptr;
}

SceneObject& Runtime::LoadScene(std::string_view path) {
    SceneObject& top = m_templates->Instantiate(path, m_scene->root());
    top.SetPlacement(Placement::Stretched());
    return top;
}

std::shared_ptr<const SceneLoad> Runtime::LoadSceneAsync(std::string path) {
    return m_sceneLoads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(path)}));
}

void Runtime::RunFrame() {
    // Guarded on its own, so that a failing request does not cost the rest of the frame.
    Log::CatchErrors("A request failed", [&] { m_http->Poll(); });
    if (m_paused) {
        OnPausedFrame.Raise();
        return;
    }
    // An exception in one step skips the steps after it for this frame only.
    Log::CatchErrors("The frame failed", [&] {
        AdvanceTime();
        FinishSceneLoads();
        OnFrame.Raise();
        m_input->Dispatch();
        m_scene->Update(m_time);
        m_audio->Update(m_time.unscaledDelta);
    });
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(m_paused, paused) == paused)
        return;
    if (paused)
        m_input->Push(input::Cancel{});
    // Leaves the time spent paused out of the next frame, which would otherwise count as up to
    // MAX_FRAME_TIME.
    m_lastRealTime = m_clock.realTime();
    m_audio->SetPaused(paused);
    m_scene->NotifyPause(paused);
    m_scene->MarkChanged();
}

void Runtime::AdvanceTime() {
    const double now = m_clock.realTime();
    // A two-second stall counts as a third of a second, and a clock that went back counts as zero.
    // The last time still moves to now, so the surplus is dropped and not made up later.
    m_time.unscaledDelta =
        std::clamp(static_cast<float>(now - std::exchange(m_lastRealTime, now)), 0.0f, MAX_FRAME_TIME);
    m_time.delta = m_time.unscaledDelta * m_timeScale;
    m_time.unscaledElapsed += m_time.unscaledDelta;
    m_time.elapsed += m_time.delta;
    ++m_time.frame;
}

void Runtime::FinishSceneLoads() {
    // The list is emptied before the walk, so a load requested while a scene is being set up waits
    // for the next frame and does not disturb the loop.
    for (const auto& load : std::exchange(m_sceneLoads, {})) {
        Log::CatchErrors("Could not load a scene", [&] { LoadScene(load->path); });
        load->progress = 1;
        load->done = true;
    }
}

} // namespace engine
