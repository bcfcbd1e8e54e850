/*
 * Gives a `Renderer` a surfaceless EGL context of its own. The context is a member declared before
 * the renderer, so it is current when the renderer is built and outlives it. Each call makes it
 * current again, since another context may have taken its place.
 */
#include "engine/render/OffscreenRenderer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

namespace engine {

OffscreenRenderer::Context::Context()
    : m_display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    // The display belongs to the process, and is never terminated: another context may be using it.
    constexpr EGLint ATTRIBUTES[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(m_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
        m_context = eglCreateContext(m_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, ATTRIBUTES);
    if (!m_context)
        throw std::runtime_error(fmt::format("cannot draw without OpenGL ES 3 (EGL error {:#x})", eglGetError()));
    MakeCurrent();
}

OffscreenRenderer::Context::~Context() {
    // Released first, because a context that is still current would only be marked for
    // destruction.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(m_display, m_context);
}

void OffscreenRenderer::Context::MakeCurrent() const {
    if (eglGetCurrentContext() != m_context)
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context);
}

OffscreenRenderer::OffscreenRenderer(std::filesystem::path resourceFolder) : m_renderer(std::move(resourceFolder)) {}

OffscreenRenderer::~OffscreenRenderer() {
    // This body runs before the members are destroyed, so the renderer's GL deletions reach the
    // right context.
    m_context.MakeCurrent();
}

void OffscreenRenderer::Draw(const DrawList& list) {
    m_context.MakeCurrent();
    m_renderer.Draw(list);
    // Waits for the drawing to complete, so that the error check covers this list.
    glFinish();
    if (const GLenum error = glGetError())
        throw std::runtime_error(fmt::format("drawing failed (OpenGL error {:#x})", error));
}

Bitmap OffscreenRenderer::ReadPixels() const {
    m_context.MakeCurrent();
    return m_renderer.ReadPixels();
}

} // namespace engine
