/*
 * An SVG is parsed by librsvg, painted onto a transparent cairo surface and copied out pixel by
 * pixel. Cairo stores colours multiplied by their alpha, and the bitmap gets them divided again. C
 * objects are held by Own, so a throw on the way releases them.
 */
#include "content/core/Svg.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace content {

using namespace engine;

namespace {

// A null object is fine, as unique_ptr then never calls the release function.
template <typename T, typename Release>
std::unique_ptr<T, Release> Own(T* object, Release release) {
    return {object, release};
}

[[noreturn]] void Fail(GError* error) {
    const auto owner = Own(error, g_error_free);
    throw std::runtime_error(std::string("bad SVG: ") + (error ? error->message : "it cannot be drawn"));
}

Color32 Unpremultiply(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0)
        return CLEAR;
    // Adding half of alpha rounds to nearest: value 64 at alpha 128 gives (16320 + 64) / 128 =
    // 128. A premultiplied value is at most alpha, so the result stays within 255.
    const auto channel = [&](int shift) {
        const std::uint32_t value = (argb >> shift) & 0xff;
        return static_cast<std::uint8_t>(alpha == 255 ? value : (value * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

} // namespace

Bitmap RenderSvg(std::string_view svg, int width, int height) {
    GError* error = nullptr;
    const auto document =
        Own(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!document)
        Fail(error);

    const auto surface = Own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const auto painter = Own(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(document.get(), painter.get(), &viewport, &error))
        Fail(error);
    // Cairo may still hold pending drawing, so it must be flushed before the pixels are read
    // directly.
    cairo_surface_flush(surface.get());

    // Rows of four-byte pixels need no padding, so the surface is one run of them.
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    Bitmap bitmap(width, height);
    for (Color32& pixel : bitmap.pixels) {
        std::uint32_t argb = 0;
        std::memcpy(&argb, data, sizeof argb);
        data += sizeof argb;
        pixel = Unpremultiply(argb);
    }
    return bitmap;
}

} // namespace content
