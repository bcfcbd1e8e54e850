#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A renderer with a graphics context of its own, which needs no window and no display.
class OffscreenRenderer {
public:
    /// Throws when the machine has no OpenGL ES 3.
    explicit OffscreenRenderer(std::filesystem::path resourceFolder);
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;
    /// The renderer frees its framebuffer in its own context, whichever was current.
    ~OffscreenRenderer();

    /// Returns when the last pixel is filled. A list compared with the one drawn last has only its damage drawn.
    void Draw(const DrawList& list);
    /// Draws the next list whole.
    void Invalidate() { m_renderer.Invalidate(); }
    /// The frame that was last drawn.
    Bitmap ReadPixels() const;

private:
    class Context {
    public:
        Context();
        Context(const Context&) = delete;
        Context& operator=(const Context&) = delete;
        ~Context();

        void MakeCurrent() const;

    private:
        void* m_display;
        void* m_context = nullptr;
    };

    Context m_context;
    Renderer m_renderer;
};

} // namespace engine
