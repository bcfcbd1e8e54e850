#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <memory>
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

    /// Numbers the lists that differ, so that a renderer knows whether it shows the list that this one was compared
    /// with. Then it need only draw the damage again: the part of the world where the two differ, or none. Without a
    /// list to compare with, or when most of the view has changed, the damage is the whole view.
    std::uint64_t serial = 0;
    std::uint64_t basis = 0;
    Damage damage;
    /// How far, in world units, any vertex of an item that moved has gone since that list: what a turning or sliding
    /// loop steps by between two frames.
    float motion = 0;

    bool IsDamagedWhole() const { return damage.parts().size() == 1 && damage.parts().front() == view; }

    bool operator==(const DrawList&) const = default;
};

/// The material's own "_MainTex" when it has one, else the batch's texture.
const Texture* MainTexture(const DrawList::Batch& batch);

} // namespace engine
