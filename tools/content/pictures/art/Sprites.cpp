#include "content/pictures/art/Sprites.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace content {

namespace {

// Steps small enough that scaling a sprite down needs no better filter than the fast bilinear one.
constexpr std::array CACHED_SIDES{16, 24, 36, 54, 80, 120, 180, 270};
constexpr std::size_t CACHE_BYTES = std::size_t{256} << 20;

Surface SurfaceOf(const Sprite& sprite) {
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(sprite.pixels.data()));
    return {cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, sprite.side, sprite.side, sprite.side * 4),
            cairo_surface_destroy};
}

} // namespace

void DrawMarkup(cairo_t* context, const std::string& markup) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)" + markup + "</svg>";
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr);
    if (!handle)
        throw std::runtime_error("malformed SVG: " + markup.substr(0, 200));
    const RsvgRectangle box{0, 0, ART_SIZE, ART_SIZE};
    rsvg_handle_render_document(handle, context, &box, nullptr);
    g_object_unref(handle);
}

Sprite::Sprite(const std::string& markup, int side) : side(side), pixels(static_cast<std::size_t>(side) * side) {
    const Surface surface = SurfaceOf(*this);
    const Context context(cairo_create(surface.get()), cairo_destroy);
    const float scale = static_cast<float>(side) / ART_SIZE;
    cairo_scale(context.get(), scale, scale);
    DrawMarkup(context.get(), markup);
}

Pattern Sprite::pattern() const {
    Pattern pattern(cairo_pattern_create_for_surface(SurfaceOf(*this).get()), cairo_pattern_destroy);
    const float scale = static_cast<float>(side) / ART_SIZE;
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, scale, scale);
    cairo_pattern_set_matrix(pattern.get(), &matrix);
    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
    return pattern;
}

std::shared_ptr<const Sprite> SpriteCache::Get(const std::string& markup, float side) {
    const int wanted = static_cast<int>(std::ceil(side));
    const auto* step = std::lower_bound(CACHED_SIDES.begin(), CACHED_SIDES.end(), wanted);
    if (step == CACHED_SIDES.end())
        return std::make_shared<Sprite>(markup, wanted * 5 / 4);

    const std::string key = std::to_string(*step) + markup;
    {
        const std::lock_guard lock(m_mutex);
        if (const auto known = m_sprites.find(key); known != m_sprites.end())
            return known->second;
    }
    auto sprite = std::make_shared<const Sprite>(markup, *step);
    const std::lock_guard lock(m_mutex);
    if (m_bytes > CACHE_BYTES) {
        m_sprites.clear();
        m_bytes = 0;
    }
    m_bytes += key.size() + sprite->pixels.size() * sizeof(std::uint32_t);
    return m_sprites[key] = sprite;
}

} // namespace content
