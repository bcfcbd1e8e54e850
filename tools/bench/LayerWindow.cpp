/*
 * Forks a child that opens its own window and redraws one unchanging draw list at a steady pace,
 * while the parent keeps just the process id, by which the child can be measured and is finally
 * killed.
 */
#include "bench/LayerWindow.h"

#include "bench/Frames.h"
#include "engine/render/Renderer.h"
#include "support/Folders.h"

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

namespace bench {

using namespace engine;

namespace {

constexpr double FRAME = 1.0 / 60;

[[noreturn]] void ShowLayer(Vec2i size) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // _exit skips the exit handlers and buffered output that the child inherited from its parent.
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        _exit(1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window =
        SDL_CreateWindow("Layer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window))
        _exit(1);
    SDL_GL_SetSwapInterval(1);
    // Straight into the back buffer, which is then swapped in: the plainest way to show a frame.
    Renderer renderer(support::BuildFolder() / "resources", Renderer::Keeping::BOUND_FRAMEBUFFER);
    const DrawList layer = FullWindowLayer(Rect::FromSize({}, Vec2(size)), size);
    auto due = std::chrono::steady_clock::now();
    for (;;) {
        SDL_PumpEvents();
        renderer.Invalidate();
        renderer.Draw(layer);
        SDL_GL_SwapWindow(window);
        // Counts from the last due time, not from now, so a late frame shortens the next sleep and
        // the average rate holds.
        due += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(FRAME));
        std::this_thread::sleep_until(due);
    }
}

} // namespace

LayerWindow::LayerWindow(Vec2i size) : m_id(fork()) {
    // Throwing here also keeps the destructor from running with -1, which kill takes as every
    // process it may signal.
    if (m_id < 0)
        throw std::runtime_error("cannot start a process");
    if (m_id == 0)
        ShowLayer(size);
}

LayerWindow::~LayerWindow() {
    kill(m_id, SIGKILL);
    // Reaps the child, which would otherwise stay a zombie.
    waitpid(m_id, nullptr, 0);
}

} // namespace bench
