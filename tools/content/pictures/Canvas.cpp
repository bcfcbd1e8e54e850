/*
 * Drawing happens in frame units, where the longer side of the picture spans ART_SIZE, and cairo's
 * transform turns them into pixels. Shapes are added to the current path, which Fill and Stroke
 * then paint and clear. ToFrame and ToPixels do the conversions by hand, so they must agree with
 * the transform set in the constructor.
 */
#include "content/pictures/Canvas.h"

#include <bit>

namespace content {

using namespace engine;

Canvas::Canvas(Vec2i size, bool mirrored)
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y), cairo_surface_destroy),
      m_context(cairo_create(m_surface.get()), cairo_destroy), m_size(size),
      m_pixelsPerUnit(static_cast<float>(std::max(size.x, size.y)) / ART_SIZE), m_mirrored(mirrored) {
    // The origin is moved to the picture's centre before scaling, so mirroring flips about the
    // middle. A 1000×500 picture shows the full width of the frame and the middle half of its
    // height.
    cairo_translate(context(), size.x / 2.0, size.y / 2.0);
    cairo_scale(context(), mirrored ? -m_pixelsPerUnit : m_pixelsPerUnit, m_pixelsPerUnit);
    cairo_translate(context(), -ART_SIZE / 2, -ART_SIZE / 2);
    cairo_set_line_cap(context(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context(), CAIRO_LINE_JOIN_ROUND);
}

Rect Canvas::ToFrame(const Rect& shares) const {
    const Vec2 shown = Vec2(m_size) / m_pixelsPerUnit;
    // Shares count y upwards and the frame counts it downwards, hence the -1. In an unmirrored
    // 1000×500 picture, the share point (0.5, 1) lands at y = ART_SIZE / 4, the top edge shown.
    const Vec2 offset = (shares.center() - 0.5f) * shown * Vec2(m_mirrored ? -1 : 1, -1);
    return Rect::FromCenter(offset + ART_SIZE / 2, shares.size() * shown);
}

Rect Canvas::ToPixels(const Rect& frame) const {
    const auto toPixel = [&](Vec2 point) {
        const Vec2 offset = (point - ART_SIZE / 2) * m_pixelsPerUnit;
        return Vec2(m_size) / 2.0f + Vec2(m_mirrored ? -offset.x : offset.x, offset.y);
    };
    const Vec2 a = toPixel(frame.min);
    const Vec2 b = toPixel(frame.max);
    // Mirroring swaps left and right, so the corners are sorted again.
    return {glm::min(a, b), glm::max(a, b)};
}

void Canvas::Clip(const Rect& area) {
    cairo_rectangle(context(), area.min.x, area.min.y, area.width(), area.height());
    // Cairo intersects this with the clip already set, so it can only shrink until a saved state
    // is restored. Any path left over would become part of the clip.
    cairo_clip(context());
}

void Canvas::SetColor(Color color) {
    cairo_set_source_rgba(context(), color.r, color.g, color.b, color.a);
}

void Canvas::SetGradient(std::span<const Color> colors, float top, float bottom) {
    // One colour would make the step below a division by zero. Three colours get stops at 0, 0.5
    // and 1.
    if (colors.size() == 1)
        return SetColor(colors.front());
    const Pattern gradient(cairo_pattern_create_linear(0, top, 0, bottom), cairo_pattern_destroy);
    const double step = 1.0 / static_cast<double>(colors.size() - 1);
    for (int index = 0; const Color& color : colors)
        cairo_pattern_add_color_stop_rgba(gradient.get(), step * index++, color.r, color.g, color.b, color.a);
    // The context takes its own reference, so the local pattern may go.
    cairo_set_source(context(), gradient.get());
}

void Canvas::AddPolygon(std::span<const Vec2> points) {
    // Without a current point the first line_to acts as a move, so the polygon is not joined to an
    // earlier shape.
    cairo_new_sub_path(context());
    for (const Vec2& point : points)
        cairo_line_to(context(), point.x, point.y);
    cairo_close_path(context());
}

void Canvas::AddEllipse(Vec2 center, Vec2 radii) {
    // The scaling ends with this scope but the path stays, so a later stroke has an even width.
    // Neither radius may be zero, as cairo rejects such a scale and the context stays in error.
    const Scope scope(*this);
    cairo_translate(context(), center.x, center.y);
    cairo_scale(context(), radii.x, radii.y);
    cairo_new_sub_path(context());
    cairo_arc(context(), 0, 0, 1, 0, 2 * PI);
}

void Canvas::Fill(Color color) {
    SetColor(color);
    cairo_fill(context());
}

void Canvas::Stroke(Color color, float width) {
    SetColor(color);
    cairo_set_line_width(context(), width);
    cairo_stroke(context());
}

void Canvas::Glow(Vec2 center, float radius, Color color) {
    const Pattern gradient(cairo_pattern_create_radial(center.x, center.y, 0, center.x, center.y, radius),
                           cairo_pattern_destroy);
    // The strength reaches zero at the radius, so the ellipse filled below shows no edge.
    for (const auto& [offset, strength] : {std::pair(0.0, 1.0), {0.35, 0.72}, {0.7, 0.2}, {1.0, 0.0}})
        cairo_pattern_add_color_stop_rgba(gradient.get(), offset, color.r, color.g, color.b, color.a * strength);
    cairo_set_source(context(), gradient.get());
    AddEllipse(center, Vec2(radius));
    cairo_fill(context());
}

Bitmap Canvas::ToBitmap() {
    cairo_surface_flush(m_surface.get());
    const auto* source = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(m_surface.get()));
    Bitmap bitmap(m_size.x, m_size.y);
    static_assert(sizeof(Color32) == sizeof(std::uint32_t) && std::endian::native == std::endian::little);
    // As words, red and blue change places and alpha is set, which the compiler does for many pixels at a time.
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        const std::uint32_t rgb = source[i];
        // For example, 0x00112233 becomes 0xff332211, which lies in memory as the bytes 11 22 33
        // ff: red, green, blue, alpha.
        const std::uint32_t rgba = 0xff000000u | (rgb & 0xff00u) | (rgb >> 16 & 0xffu) | (rgb & 0xffu) << 16;
        bitmap.pixels[i] = std::bit_cast<Color32>(rgba);
    }
    return bitmap;
}

} // namespace content
