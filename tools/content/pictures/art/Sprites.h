#pragma once

#include <cairo.h>

#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace content {

/// The side of the box that a drawing is made for, and of the frame.
inline constexpr float ART_SIZE = 100;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

/// Draws SVG markup into the box from the origin to `ART_SIZE`. Throws when it is malformed.
void DrawMarkup(cairo_t* context, const std::string& markup);

/// A drawing as a square of premultiplied pixels.
struct Sprite {
    Sprite(const std::string& markup, int side);

    /// A source that covers the drawing's box. Each caller gets its own, as threads must not share cairo's objects.
    Pattern pattern() const;

    int side;
    std::vector<std::uint32_t> pixels;
};

/// Remembers the sprites drawn lately: the trees, flowers and clouds that picture after picture is dressed with, and
/// a large figure that is drawn again for its outline. Those used least lately make room for new ones.
class SpriteCache {
public:
    /// Keeps about `bytes` of sprites.
    explicit SpriteCache(std::size_t bytes = std::size_t{384} << 20) : m_budget(bytes) {}

    /// A sprite of at least that side. May be called from any thread.
    std::shared_ptr<const Sprite> Get(const std::string& markup, float side);

private:
    struct Entry {
        std::shared_ptr<const Sprite> sprite;
        std::list<const std::string*>::iterator use;
    };

    std::mutex m_mutex;
    std::unordered_map<std::string, Entry> m_sprites;
    /// The keys of `m_sprites`, the one used last first.
    std::list<const std::string*> m_uses;
    std::size_t m_budget;
    std::size_t m_bytes = 0;
};

} // namespace content
