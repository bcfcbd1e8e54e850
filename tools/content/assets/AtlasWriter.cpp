/*
 * Packs sprite bitmaps into one texture and describes where each of them lies. PackAtlas sorts the
 * sprites and asks SmallestLayout for their cells, which it finds by running Arrange at one width
 * after another. Each sprite is then bled, copied with its edges repeated, and described. Sprites
 * and cells are matched by index alone, so the list must keep its order once the layout is made.
 * Colours must be bled before the copy, or the repeated edges would lack them.
 */
#include "content/assets/AtlasWriter.h"

#include <algorithm>
#include <stdexcept>

namespace content {

using namespace engine;

namespace {

/// A texel of the second mip level covers this many pixels each way. Sprites start on multiples of it and repeat their
/// edges that far.
constexpr int BLOCK = 4;
constexpr int BLEED_DISTANCE = 2 * BLOCK;
/// Twice what OpenGL ES 3 promises, which every desktop driver exceeds; the world icons need it.
constexpr int MAX_SIDE = 4096;
// A multiple of BLOCK, so that each width tried divides into whole columns.
constexpr int WIDTH_STEP = 64;

// The cells are top left corners, margin included, in the order of the sprites given to Arrange.
struct Layout {
    Vec2i size;
    std::vector<Vec2i> cells;
};

// Rounds each side up to whole blocks and adds a block of margin at either end: 30 pixels become
// 32, then 40.
Vec2i CellSize(const Bitmap& bitmap) {
    return (bitmap.size() + BLOCK - 1) / BLOCK * BLOCK + 2 * BLOCK;
}

/// Drops each cell where the skyline of those before it leaves the most room.
std::optional<Layout> Arrange(const std::vector<SpriteImage>& sprites, int width) {
    Layout layout{{width, BLOCK}};
    // The first free y in each column of BLOCK pixels.
    std::vector<int> skyline(width / BLOCK);
    for (const SpriteImage& sprite : sprites) {
        const Vec2i size = CellSize(sprite.bitmap);
        const int columns = size.x / BLOCK;
        // A y of MAX_SIDE means that no place was found. A cell wider than the texture never
        // enters the loop, so the height check below then gives up on this width.
        Vec2i best{0, MAX_SIDE};
        for (int column = 0; column + columns <= std::ssize(skyline); ++column) {
            const int y = *std::max_element(skyline.begin() + column, skyline.begin() + column + columns);
            if (y < best.y)
                best = {column * BLOCK, y};
        }
        if (best.y + size.y > MAX_SIDE)
            return std::nullopt;
        std::fill_n(skyline.begin() + best.x / BLOCK, columns, best.y + size.y);
        layout.size.y = std::max(layout.size.y, best.y + size.y);
        layout.cells.push_back(best);
    }
    return layout;
}

// Widths too narrow or too low for the sprites give no layout and are passed over. Between equal
// areas the narrower texture stays, as only a strictly smaller area replaces it.
Layout SmallestLayout(const std::vector<SpriteImage>& sprites) {
    std::optional<Layout> best;
    for (int width = WIDTH_STEP; width <= MAX_SIDE; width += WIDTH_STEP) {
        std::optional<Layout> layout = Arrange(sprites, width);
        if (layout && (!best || layout->size.x * layout->size.y < best->size.x * best->size.y))
            best = std::move(layout);
    }
    if (!best)
        throw std::runtime_error("the sprites do not fit into one texture");
    return *best;
}

// Fills the whole cell, margin included, by clamping to the nearest pixel of the sprite: columns 0
// to 4 of the cell all take the sprite's column 0.
void CopyExtruded(const Bitmap& sprite, Vec2i cell, Bitmap& atlas) {
    const Vec2i size = CellSize(sprite);
    for (int y = 0; y < size.y; ++y) {
        const int row = std::clamp(y - BLOCK, 0, sprite.height - 1);
        for (int x = 0; x < size.x; ++x)
            atlas.at(cell.x + x, cell.y + y) = sprite.at(std::clamp(x - BLOCK, 0, sprite.width - 1), row);
    }
}

Json Describe(const SpriteImage& sprite, Vec2i cell) {
    // The rectangle leaves out the margin and counts pixels of the atlas, while "size" is in
    // canvas units and "opaque" counts from the sprite's own corner.
    Json entry = {{"rect", {cell.x + BLOCK, cell.y + BLOCK, sprite.bitmap.width, sprite.bitmap.height}},
                  {"size", {sprite.size.x, sprite.size.y}}};
    if (sprite.border)
        entry["border"] = *sprite.border;
    if (const auto [corner, size] = LargestOpaqueRect(sprite.bitmap); size.x > 0 && size.y > 0)
        entry["opaque"] = {corner.x, corner.y, size.x, size.y};
    return entry;
}

} // namespace

std::pair<Vec2i, Vec2i> LargestOpaqueRect(const Bitmap& bitmap) {
    // Row by row, the run of opaque pixels above each column makes a skyline, whose largest rectangle a stack of
    // rising heights finds.
    std::vector<int> heights(bitmap.width + 1);
    std::vector<int> rising;
    std::pair<Vec2i, Vec2i> best{};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x)
            heights[x] = bitmap.at(x, y).a == 255 ? heights[x] + 1 : 0;
        rising.clear();
        // The extra column at the end keeps height 0 and so empties the stack. Take heights 2, 3,
        // 1: the 1 pops the 3, with width 1 and area 3, then the 2, which spans both columns for
        // area 4. The final 0 pops the 1, with width 3 and area 3, so the 2 by 2 rectangle stays.
        for (int x = 0; x <= bitmap.width; ++x) {
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (height * (x - left) > best.second.x * best.second.y)
                    best = {{left, y - height + 1}, {x - left, height}};
            }
            rising.push_back(x);
        }
    }
    return best;
}

Atlas PackAtlas(std::vector<SpriteImage> sprites) {
    // Tall cells first leave a flatter skyline for the small ones. Sprites of equal height keep
    // their incoming order.
    std::ranges::stable_sort(sprites, std::greater{}, [](const SpriteImage& sprite) { return sprite.bitmap.height; });
    const Layout layout = SmallestLayout(sprites);

    Atlas atlas{Bitmap(layout.size.x, layout.size.y)};
    Json& entries = atlas.description["sprites"] = Json::object();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        BleedColors(sprites[i].bitmap);
        CopyExtruded(sprites[i].bitmap, layout.cells[i], atlas.bitmap);
        entries[sprites[i].name] = Describe(sprites[i], layout.cells[i]);
    }
    return atlas;
}

void BleedColors(Bitmap& bitmap) {
    // A flood outwards from the visible pixels, one ring at a time.
    std::vector<bool> colored(bitmap.pixels.size());
    std::vector<Vec2i> ring;
    for (int i = 0; i < std::ssize(bitmap.pixels); ++i) {
        colored[i] = bitmap.pixels[i].a > 0;
        if (colored[i])
            ring.emplace_back(i % bitmap.width, i / bitmap.width);
    }
    for (int distance = 0; distance < BLEED_DISTANCE; ++distance) {
        std::vector<Vec2i> nextRing;
        for (const Vec2i& from : ring) {
            const Color32 color = bitmap.at(from.x, from.y);
            for (int y = std::max(from.y - 1, 0); y <= std::min(from.y + 1, bitmap.height - 1); ++y) {
                for (int x = std::max(from.x - 1, 0); x <= std::min(from.x + 1, bitmap.width - 1); ++x) {
                    if (colored[y * bitmap.width + x])
                        continue;
                    // Marked at once, so that a pixel takes the colour of one neighbour and enters
                    // the next ring only once.
                    colored[y * bitmap.width + x] = true;
                    bitmap.at(x, y) = {color.r, color.g, color.b, 0};
                    nextRing.emplace_back(x, y);
                }
            }
        }
        ring = std::move(nextRing);
    }
}

} // namespace content
