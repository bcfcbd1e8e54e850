#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A renderer with a graphics context of its own, which needs no window and no display.
class OffscreenRenderer {
public:
    /// Throws when the machine has no OpenGL ES 3.
    explicit OffscreenRenderer(std::filesystem::path resourceFolder);

    /// Returns when the last pixel is filled.
    void Draw(const DrawList& list);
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
    Vec2i m_size;
};

} // namespace engine
