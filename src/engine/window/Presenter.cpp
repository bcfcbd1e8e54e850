#include "engine/window/Presenter.h"

#include <SDL.h>

#include <cstring>

namespace engine {

namespace {

constexpr const char* SUB_BUFFER_EXTENSION = "GLX_MESA_copy_sub_buffer";

template <typename Function>
Function Find(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

} // namespace

Presenter::Presenter(SDL_Window* window) : m_window(window) {
    // These say nothing when the context is not one of GLX, as on Wayland.
    const auto currentContext = Find<void* (*)()>("glXGetCurrentContext");
    const auto currentDisplay = Find<void* (*)()>("glXGetCurrentDisplay");
    const auto currentDrawable = Find<unsigned long (*)()>("glXGetCurrentDrawable");
    const auto extensions = Find<const char* (*)(void*, int)>("glXQueryExtensionsString");
    if (!currentContext || !currentDisplay || !currentDrawable || !extensions || !currentContext())
        return;
    void* display = currentDisplay();
    const char* names = extensions(display, 0);
    if (!names || !std::strstr(names, SUB_BUFFER_EXTENSION))
        return;
    m_copySubBuffer = Find<CopySubBuffer>("glXCopySubBufferMESA");
    m_display = display;
    m_drawable = currentDrawable();
    SDL_GL_GetDrawableSize(window, &m_bufferSize.x, &m_bufferSize.y);
}

Renderer::Keeping Presenter::keeping() const {
    return m_copySubBuffer ? Renderer::Keeping::BOUND_FRAMEBUFFER : Renderer::Keeping::OWN_FRAMEBUFFER;
}

bool Presenter::Prepare() {
    if (!m_copySubBuffer)
        return false;
    Vec2i size;
    SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
    if (size == m_bufferSize)
        return false;
    // Only a swap makes the driver give the back buffer the window's new size. A copy beyond the buffer would be an
    // error of the X server, which ends the program.
    SDL_GL_SwapWindow(m_window);
    m_bufferSize = size;
    return true;
}

void Presenter::Present(const Renderer& renderer, bool whole) const {
    if (!m_copySubBuffer) {
        renderer.Present();
        SDL_GL_SwapWindow(m_window);
        return;
    }
    const Renderer::Area all{{0, 0}, m_bufferSize};
    for (const Renderer::Area& area : whole ? std::span(&all, 1) : renderer.drawnAreas()) {
        const Vec2i size = glm::min(area.max, m_bufferSize) - area.min;
        if (size.x > 0 && size.y > 0)
            m_copySubBuffer(m_display, m_drawable, area.min.x, area.min.y, size.x, size.y);
    }
}

} // namespace engine
