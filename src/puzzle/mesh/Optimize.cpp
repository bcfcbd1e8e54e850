/*
 * Welds a mesh in one pass: each vertex either takes the index of a near one kept earlier or is
 * kept itself, and the triangles are then pointed at the new indices. KeptVertices speeds up the
 * search with hash buckets, each a linked list threaded through the vertex indices.
 */
#include "puzzle/mesh/Optimize.h"

#include <bit>
#include <limits>
#include <utility>

namespace puzzle {

using namespace engine;

namespace {

constexpr std::uint32_t NONE = std::numeric_limits<std::uint32_t>::max();

/// The vertices kept so far, hashed by the square they lie in so that a search looks at only a few.
class KeptVertices {
public:
    // The size must be a power of two for the mask in BucketOf; an empty mesh still gets one
    // bucket, as bit_ceil(0) is 1.
    explicit KeptVertices(std::size_t capacity) : m_newestInBucket(std::bit_ceil(capacity), NONE) {
        m_vertices.reserve(capacity);
        m_previousInBucket.reserve(capacity);
    }

    std::uint32_t FindOrAdd(const Vertex& vertex) {
        const std::uint32_t found = FindFirstNear(vertex.position);
        if (found != NONE)
            return found;
        const auto index = static_cast<std::uint32_t>(m_vertices.size());
        m_vertices.push_back(vertex);
        // Puts the vertex at the head of its bucket's list and links it to the former head, or to
        // NONE.
        m_previousInBucket.push_back(std::exchange(m_newestInBucket[BucketOf(SquareOf(vertex.position))], index));
        return index;
    }

    std::vector<Vertex> Take() { return std::move(m_vertices); }

private:
    static constexpr float SQUARE_SIZE = 2;

    // Rounds down rather than towards zero, so -0.5 lies in square -1 and not in square 0.
    static Vec2i SquareOf(Vec2 position) { return glm::floor(position / SQUARE_SIZE); }

    std::size_t BucketOf(Vec2i square) const {
        const glm::uvec2 bits(square);
        return (bits.x * 73856093u ^ bits.y * 19349663u) & (m_newestInBucket.size() - 1);
    }

    std::uint32_t FindFirstNear(Vec2 position) const {
        // At most 2 by 2 squares are visited: x = 3.95 reaches from 3.85 to 4.05, which is squares
        // 1 and 2.
        const Vec2i min = SquareOf(position - OPTIMIZATION_DISTANCE_THRESHOLD);
        const Vec2i max = SquareOf(position + OPTIMIZATION_DISTANCE_THRESHOLD);
        std::uint32_t first = NONE;
        for (int x = min.x; x <= max.x; ++x) {
            for (int y = min.y; y <= max.y; ++y) {
                for (auto i = m_newestInBucket[BucketOf({x, y})]; i != NONE; i = m_previousInBucket[i]) {
                    // Different squares can share a bucket, so the distance has to decide. The
                    // lists run from newest to oldest, so the search goes on after a hit to find
                    // the lowest index.
                    if (glm::distance(m_vertices[i].position, position) < OPTIMIZATION_DISTANCE_THRESHOLD)
                        first = std::min(first, i);
                }
            }
        }
        return first;
    }

    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_newestInBucket;
    std::vector<std::uint32_t> m_previousInBucket;
};

} // namespace

void Optimize(Mesh& mesh) {
    KeptVertices kept(mesh.vertices.size());
    std::vector<std::uint32_t> newIndices;
    newIndices.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices)
        newIndices.push_back(kept.FindOrAdd(vertex));
    for (std::uint32_t& index : mesh.indices)
        index = newIndices[index];
    mesh.vertices = kept.Take();
}

} // namespace puzzle
