#pragma once

#include "engine/core/Event.h"
#include "engine/render/Renderer.h"
#include "engine/window/InputTranslator.h"
#include "engine/window/Presenter.h"

#include <optional>
#include <string>

struct SDL_Window;
struct SDL_WindowEvent;

namespace engine {

class Runtime;

/// The desktop window of a runtime: shows its canvas and hands it the input. Minimising pauses the runtime; closing
/// the window, SIGINT and SIGTERM ask it to quit.
class Window {
public:
    struct Options {
        std::string title;
        /// None takes the canvas's shape, as large as suits the display.
        std::optional<Vec2i> size;
        std::shared_ptr<Texture> icon;
    };

    /// Throws a message for the player when there is no display, or nothing to draw with.
    Window(Runtime& runtime, const Options& options);

    /// Returns whether there was input.
    bool HandleEvents();
    /// Sleeps until there is an event to handle, or the time is up.
    void WaitForEvent(double seconds) const;
    /// Draws the frame, unless the window already shows it. Returns whether it drew.
    bool Present();

private:
    /// Holds the connection to the display.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void Handle(const SDL_WindowEvent& event);
    void FitCanvas();

    Runtime& m_runtime;
    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
    Presenter m_presenter;
    Renderer m_renderer;
    InputTranslator m_input;
    Subscription m_restoreRequests;
    bool m_exposed = true;
};

} // namespace engine
