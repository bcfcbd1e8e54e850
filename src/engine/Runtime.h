#pragma once

#include "engine/core/Event.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Shared.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Audio;
class Canvas;
class Clock;
class HttpClient;
class Input;
class Random;
class Resources;
class Scene;
class SceneObject;
class TemplateLibrary;

/// A scene template on its way into the scene, to be polled once per frame.
struct SceneLoad {
    std::string path;
    float progress = 0;
    /// Also when it failed, which is logged.
    bool done = false;
};

/// One run of the engine: owns the scene and every service, and advances them frame by frame. It needs no window.
/// There is one at a time; destroying it and making another is a clean restart.
class Runtime {
public:
    struct Options {
        std::filesystem::path resourceFolder;
        /// Where the player's files are kept.
        std::filesystem::path dataFolder;
        Vec2 canvasSize{1080, 1920};
        int seed = 0;
        /// When off, sounds advance with the frames and reach no sound card.
        bool audible = false;
    };

    /// No frame counts for longer than this, so that a stall does not make animations jump.
    static constexpr float MAX_FRAME_TIME = 1.0f / 3;

    Runtime(Clock& clock, Options options);
    ~Runtime();

    Scene& scene() const { return *m_scene; }
    Canvas& canvas() const { return *m_canvas; }
    Input& input() const { return *m_input; }
    Resources& resources() const { return *m_resources; }
    TemplateLibrary& templates() const { return *m_templates; }
    Audio& audio() const { return *m_audio; }
    HttpClient& http() const { return *m_http; }
    Random& random() const { return *m_random; }
    Clock& clock() const { return m_clock; }
    SharedObjects& shared() { return m_shared; }
    const std::filesystem::path& dataFolder() const { return m_dataFolder; }

    /// Adds a scene template, stretched over the canvas, above those that are loaded.
    SceneObject& LoadScene(std::string_view path);
    /// The same at the start of the next frame.
    std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string path);

    /// Input, requests, updates, destruction and layout for the time the clock has moved on. Never throws.
    /// While paused, only requests go on and `OnPausedFrame` is raised.
    void RunFrame();
    const FrameTime& time() const { return m_time; }
    void SetTimeScale(float scale) { m_timeScale = scale; }
    int targetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int rate) { m_targetFrameRate = rate; }

    bool paused() const { return m_paused; }
    void SetPaused(bool paused);
    /// Asks the loop to end after this frame. Components hear of it when the runtime is destroyed.
    void Quit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }

    /// For services that are not components: raised at the start of every frame.
    Event<> OnFrame;
    /// Raised instead, a few times a second, while paused.
    Event<> OnPausedFrame;
    /// Asks the window to come back from being minimised.
    Event<> OnRestoreRequested;

private:
    void AdvanceTime();
    void FinishSceneLoads();

    Clock& m_clock;
    std::filesystem::path m_dataFolder;
    std::unique_ptr<Random> m_random;
    std::unique_ptr<Resources> m_resources;
    std::unique_ptr<Audio> m_audio;
    std::unique_ptr<HttpClient> m_http;
    std::unique_ptr<TemplateLibrary> m_templates;
    std::unique_ptr<Scene> m_scene;
    std::unique_ptr<Canvas> m_canvas;
    std::unique_ptr<Input> m_input;
    SharedObjects m_shared;
    std::vector<std::shared_ptr<SceneLoad>> m_sceneLoads;
    FrameTime m_time;
    double m_lastRealTime;
    float m_timeScale = 1;
    int m_targetFrameRate = 60;
    bool m_paused = false;
    bool m_quitRequested = false;
};

/// The running runtime; throws when there is none.
Runtime& runtime();
/// The same, or none.
Runtime* FindRuntime();

} // namespace engine
