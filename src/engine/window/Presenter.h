#pragma once

#include "engine/render/Renderer.h"

struct SDL_Window;

namespace engine {

/// Shows a renderer's frames in a window. Where the window system copies part of the back buffer to the screen, the
/// back buffer is never swapped: it keeps the frame, and only what changed is copied. Elsewhere the renderer keeps
/// the frame in a framebuffer of its own, which is copied whole to a back buffer that is then swapped in.
class Presenter {
public:
    /// The window's context must be current.
    explicit Presenter(SDL_Window* window);

    Renderer::Keeping keeping() const;
    /// Before each frame is drawn. True when the window's buffer has changed size, and holds no frame.
    bool Prepare();
    /// Shows what the renderer last drew, or else the whole frame.
    void Present(const Renderer& renderer, bool whole) const;

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    SDL_Window* m_window;
    void* m_display = nullptr;
    unsigned long m_drawable = 0;
    CopySubBuffer m_copySubBuffer = nullptr;
    Vec2i m_bufferSize;
};

} // namespace engine
