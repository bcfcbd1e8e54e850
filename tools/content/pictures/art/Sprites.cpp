/*
 * Renders SVG markup into square pixel buffers with librsvg and cairo, and keeps them for reuse.
 * SpriteCache::Get chooses a side and looks for a sprite of it, or else builds one, whose
 * constructor draws into its own pixels. The cairo surfaces only borrow those pixels, so a sprite
 * must outlive each pattern made from it.
 */
#include "content/pictures/art/Sprites.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace content {

namespace {

// Steps small enough that scaling a sprite down needs no better filter than the fast bilinear one.
constexpr std::array CACHED_SIDES{16, 24, 36, 54, 80, 120, 180, 270};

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
    // The pixels start at zero, which is transparent, and already have their final size, so the
    // surface's pointer into them holds.
    const Surface surface = SurfaceOf(*this);
    const Context context(cairo_create(surface.get()), cairo_destroy);
    const float scale = static_cast<float>(side) / ART_SIZE;
    cairo_scale(context.get(), scale, scale);
    DrawMarkup(context.get(), markup);
}

Pattern Sprite::pattern() const {
    // The pattern keeps its own reference to the surface, so the temporary one may go at the end
    // of this statement.
    Pattern pattern(cairo_pattern_create_for_surface(SurfaceOf(*this).get()), cairo_pattern_destroy);
    const float scale = static_cast<float>(side) / ART_SIZE;
    cairo_matrix_t matrix;
    // A pattern's matrix leads from user space to the pattern's pixels, so it is not inverted:
    // with a side of 160, position 50 reads pixel 80.
    cairo_matrix_init_scale(&matrix, scale, scale);
    cairo_pattern_set_matrix(pattern.get(), &matrix);
    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
    return pattern;
}

std::shared_ptr<const Sprite> SpriteCache::Get(const std::string& markup, float side) {
    // A larger sprite is drawn at its own size, and found again only at that size.
    const int wanted = static_cast<int>(std::ceil(side));
    const auto* step = std::lower_bound(CACHED_SIDES.begin(), CACHED_SIDES.end(), wanted);
    // A side of 100 takes the step 120, while 300 is past the last step and gives 375.
    const int drawn = step == CACHED_SIDES.end() ? wanted * 5 / 4 : *step;

    std::string key = std::to_string(drawn) + markup;
    {
        const std::lock_guard lock(m_mutex);
        if (const auto known = m_sprites.find(key); known != m_sprites.end()) {
            m_uses.splice(m_uses.begin(), m_uses, known->second.use);
            return known->second.sprite;
        }
    }
    // Drawn without the lock, so that it holds up no other thread. If two threads draw the same
    // sprite, the later one drops its own and returns the stored one.
    auto sprite = std::make_shared<const Sprite>(markup, drawn);
    const std::lock_guard lock(m_mutex);
    const auto [entry, added] = m_sprites.try_emplace(std::move(key));
    if (!added)
        return entry->second.sprite;
    entry->second.sprite = sprite;
    // The pointer to the key stays valid, as an unordered_map does not move its elements when it
    // grows.
    entry->second.use = m_uses.insert(m_uses.begin(), &entry->first);
    const auto cost = [](const auto& each) {
        return each.first.size() + each.second.sprite->pixels.size() * sizeof(std::uint32_t);
    };
    m_bytes += cost(*entry);
    // The newest sprite stays even if it alone exceeds the budget. Callers that hold a dropped
    // sprite keep it alive.
    while (m_bytes > m_budget && m_uses.size() > 1) {
        const auto oldest = m_sprites.find(*m_uses.back());
        m_bytes -= cost(*oldest);
        m_uses.pop_back();
        m_sprites.erase(oldest);
    }
    return sprite;
}

} // namespace content
