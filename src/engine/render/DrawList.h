#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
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

        bool operator==(const Batch&) const = default;
    };

    /// The part of the world that the window shows, and the window's size in pixels.
    Rect view;
    Vec2i pixelSize;
    std::vector<Batch> batches;
    Mesh mesh;

    bool operator==(const DrawList&) const = default;
};

} // namespace engine
