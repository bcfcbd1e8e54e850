#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Material;
class Texture;

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color32 color = WHITE;

    bool operator==(const Vertex&) const = default;
};

/// Indexed triangles, of either winding.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void AddQuad(const Rect& rect, const Rect& uv, Color32 color = WHITE);
    /// Keeps the memory.
    void Clear();
    Rect Bounds() const;

    bool operator==(const Mesh&) const = default;
};

/// One frame, ready for the renderer: triangles in world space, cut into runs of equal material, texture and clip.
struct DrawList {
    struct Batch {
        /// None draws plain white, and with the default material.
        std::shared_ptr<const Texture> texture;
        std::shared_ptr<const Material> material;
        Rect clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// Differs between two frames when the texture or a material of the run was changed in between.
        std::uint64_t revision = 0;
        /// Around all its triangles. Shaders place their effects in it, except on a picture.
        Rect bounds;
        /// Whether the texture is drawn from its halved copies somewhere in the run.
        bool shownSmall = false;
        /// The value of the float that moves the material's effect (`Material::sweeps`) when the run was drawn.
        float sweep = 0;
        /// Where a run that lies largely beneath opaque ones drawn after it need be drawn at all: `cutCount` of the
        /// list's `cuts`, from `firstCut` on. None means everywhere.
        std::uint32_t firstCut = 0;
        std::uint32_t cutCount = 0;

        bool operator==(const Batch&) const = default;
    };

    /// What one graphic drew: some triangles of one batch, which the next frame's items are compared with.
    struct Item {
        /// The graphic, which stands for its items in the next frame.
        const void* source = nullptr;
        std::uint32_t batch = 0;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// Around its triangles, as far as the clip shows them.
        Rect bounds;
        /// The part of its bounds that it paints over with no trace of what lies beneath; often empty.
        Rect opaque;
        /// Whether it has edges along which the texture is shrunk much.
        bool shownSmall = false;
        /// Of the same item in the list that this one was compared with, where it drew alike; else `NONE`.
        std::uint32_t earlier = NONE;

        static constexpr std::uint32_t NONE = ~0u;

        bool operator==(const Item&) const = default;
    };

    /// A few rectangles of the world, kept apart so that changes far from each other do not take in all in between.
    class Damage {
    public:
        static constexpr std::size_t MAX_PARTS = 4;

        std::span<const Rect> parts() const { return std::span(m_parts).first(m_count); }
        bool empty() const { return m_count == 0; }
        /// Joins the rectangle to a part that it overlaps or that it makes a larger rectangle with, or to the one that
        /// grows least once there are enough.
        void Add(const Rect& rect);
        float Area() const;
        void Clear() { m_count = 0; }

        bool operator==(const Damage&) const = default;

    private:
        std::array<Rect, MAX_PARTS> m_parts{};
        std::size_t m_count = 0;
    };

    /// The part of the world that the window shows, and the window's size in pixels.
    Rect view;
    Vec2i pixelSize;
    std::vector<Batch> batches;
    std::vector<Item> items;
    Mesh mesh;
    /// Rectangles of the world, which together hold every pixel of a cut batch that is not painted over later.
    std::vector<Rect> cuts;

    /// Numbers the lists that differ, so that a renderer knows whether it shows the list that this one was compared
    /// with. Then it need only draw the damage again: the part of the world where the two differ, or none. Without a
    /// list to compare with, or when most of the view has changed, the damage is the whole view.
    std::uint64_t serial = 0;
    std::uint64_t basis = 0;
    Damage damage;
    /// How far, in world units, any vertex of an item that moved has gone since that list: what a turning or sliding
    /// loop steps by between two frames.
    float motion = 0;
    /// Besides the damage, triangles of the world that the edges of a turning fan swept over since that list (see
    /// `Fan`), around which the renderer need draw nothing again. Their area, and what holds them.
    std::vector<Vec2> swept;
    float sweptArea = 0;
    Rect sweptBounds;

    bool IsDamagedWhole() const { return damage.parts().size() == 1 && damage.parts().front() == view; }

    bool operator==(const DrawList&) const = default;
};

/// Rays drawn alone in their batch as a square sprite with a material that says how they lie (`Material::Fan`). The
/// renderer draws them from what lies beneath and what lies above them, each kept in a layer of its own, so that
/// where they turn and nothing else changes, only the pixels that their edges swept over are drawn again, however
/// large they are. Their colour at a pixel depends on its distance from the centre and on the angle of the nearest edge
/// alone, so that those pixels are all that change.
struct Fan {
    std::uint32_t batch = 0;
    /// In window pixels from the bottom left, on a grid of 1/64 pixel, so that one that only turns keeps them exactly.
    Vec2 centre;
    float radius = 0;
    /// Of the first ray, anticlockwise from the window's x axis, in radians.
    float angle = 0;
    float width = 0;
    int rays = 0;
    /// Straight, with the alpha of the groups above.
    Color32 color;
    /// Around the circle, as far as the clip and the view show it.
    Rect region;
};

/// The item as a fan, or none.
std::optional<Fan> FanOf(const DrawList& list, const DrawList::Item& item);
/// The largest fan of the list, or none.
std::optional<Fan> FindFan(const DrawList& list);

/// The material's own "_MainTex" when it has one, else the batch's texture.
const Texture* MainTexture(const DrawList::Batch& batch);

} // namespace engine
