#include "engine/window/Window.h"

#include "engine/Runtime.h"
#include "engine/canvas/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

namespace engine {

namespace {

/// Of the display's free area: leaves room for the title bar.
constexpr float DISPLAY_SHARE = 0.9f;
constexpr int MIN_SIDE = 100;
/// For the software renderer. Each thread costs time on every frame, and most frames draw only a small part of the
/// window; these few still draw a whole window of several layers in a few milliseconds.
constexpr unsigned SOFTWARE_RENDERER_THREADS = 4;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back on a driver that shows nothing.
const char* VisibleDrivers() {
    if (IsSet("WAYLAND_DISPLAY"))
        return IsSet("DISPLAY") ? "x11,wayland" : "wayland";
    return "x11";
}

Vec2i DefaultSize(Vec2 canvasSize) {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0)
        return canvasSize / 2.0f;
    const Vec2 scale = Vec2(area.w, area.h) * DISPLAY_SHARE / canvasSize;
    return glm::round(canvasSize * std::min(scale.x, scale.y));
}

template <typename T>
T* Checked(T* created) {
    if (!created)
        throw std::runtime_error(fmt::format("cannot open a window with OpenGL ES 3: {}", SDL_GetError()));
    return created;
}

SDL_Window* Open(const std::string& title, Vec2i size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    return Checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

void SetIcon(SDL_Window* window, Bitmap icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

} // namespace

Window::Video::Video() {
    const unsigned threads = std::max(1u, std::min(SOFTWARE_RENDERER_THREADS, std::thread::hardware_concurrency()));
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), /*overwrite=*/0);
    // A variable of the same name in the environment overrules each of these hints.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleDrivers());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error(fmt::format("there is no display to open a window on ({})", reason));
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(Runtime& runtime, const Options& options)
    : m_runtime(runtime),
      m_window(Open(options.title, options.size.value_or(DefaultSize(runtime.canvas().size()))), SDL_DestroyWindow),
      m_context(Checked(SDL_GL_CreateContext(m_window.get())), SDL_GL_DeleteContext), m_presenter(m_window.get()),
      m_renderer(runtime.resources().folder(), m_presenter.keeping()), m_input(runtime.input(), runtime.canvas()) {
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(m_window.get(), MIN_SIDE, MIN_SIDE);
    if (options.icon)
        SetIcon(m_window.get(), *options.icon->pixels());
    m_restoreRequests = runtime.OnRestoreRequested.Subscribe([this] {
        SDL_RestoreWindow(m_window.get());
        // Restoring an unmapped X11 window swallows the event that says it is back; showing it sends one.
        SDL_ShowWindow(m_window.get());
        SDL_RaiseWindow(m_window.get());
    });
    FitCanvas();
}

bool Window::HandleEvents() {
    bool input = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            m_runtime.Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            Handle(event.window);
        } else if (!m_runtime.paused()) {
            m_input.Translate(event);
            input = true;
        }
    }
    return input;
}

void Window::WaitForEvent(double seconds) const {
    SDL_WaitEventTimeout(nullptr, RoundToInt(seconds * 1000));
}

bool Window::Present() {
    const bool changed = m_runtime.canvas().UpdateDrawList();
    const bool resized = m_presenter.Prepare();
    const bool exposed = std::exchange(m_exposed, false) || resized;
    if (!exposed && !changed)
        return false;
    // Drawing whole after an expose also mends a kept frame that went astray, such as with a lost context.
    if (exposed)
        m_renderer.Invalidate();
    m_renderer.Draw(m_runtime.canvas().drawList());
    m_presenter.Present(m_renderer, exposed);
    return true;
}

void Window::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: m_runtime.SetPaused(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        m_runtime.SetPaused(false);
        m_exposed = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED: m_exposed = true; break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: FitCanvas(); break;
    case SDL_WINDOWEVENT_LEAVE: m_input.MouseLeft(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: m_input.Cancel(); break;
    default: break;
    }
}

void Window::FitCanvas() {
    Vec2i points;
    SDL_GetWindowSize(m_window.get(), &points.x, &points.y);
    Vec2i pixels;
    SDL_GL_GetDrawableSize(m_window.get(), &pixels.x, &pixels.y);
    m_runtime.canvas().SetPixelSize(pixels);
    m_input.SetWindowSize(points);
}

} // namespace engine
