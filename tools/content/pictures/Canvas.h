#pragma once

#include "content/pictures/art/Sprites.h"
#include "engine/core/Bitmap.h"

#include <span>

namespace content {

/// The pixels of a picture in the making, addressed as a frame of 100 by 100 with y down that covers them all.
class Canvas {
public:
    /// Undoes, when it ends, the transforms and clips made during its life.
    class Scope {
    public:
        explicit Scope(Canvas& canvas) : m_context(canvas.context()) { cairo_save(m_context); }
        ~Scope() { cairo_restore(m_context); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        cairo_t* m_context;
    };

    Canvas(engine::Vec2i size, bool mirrored);

    cairo_t* context() { return m_context.get(); }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    engine::Vec2i size() const { return m_size; }
    bool mirrored() const { return m_mirrored; }
    /// The frame's part that is shown by a part of the picture, given in shares with y up.
    engine::Rect ToFrame(const engine::Rect& shares) const;
    /// The pixels, y down, that show a part of the frame.
    engine::Rect ToPixels(const engine::Rect& frame) const;

    void Clip(const engine::Rect& area);
    void SetColor(engine::Color color);
    /// Evenly spaced colours from one height to another.
    void SetGradient(std::span<const engine::Color> colors, float top, float bottom);

    void AddPolygon(std::span<const engine::Vec2> points);
    void AddEllipse(engine::Vec2 center, engine::Vec2 radii);
    void Fill(engine::Color color);
    void Stroke(engine::Color color, float width);
    /// A round patch of colour that fades away towards its rim.
    void Glow(engine::Vec2 center, float radius, engine::Color color);

    engine::Bitmap ToBitmap();

private:
    Surface m_surface;
    Context m_context;
    engine::Vec2i m_size;
    float m_pixelsPerUnit;
    bool m_mirrored;
};

} // namespace content
