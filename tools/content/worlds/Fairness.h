#pragma once

#include "engine/core/Bitmap.h"
#include "puzzle/records/LevelProperties.h"

#include <optional>

namespace content {

/// Judges whether a player can tell from the picture where each piece of a board belongs.
class Fairness {
public:
    /// The board cells whose part of the picture a piece shows.
    using Cells = std::vector<engine::Vec2i>;

    /// Samples the picture under the level's board; the level's pieces play no part.
    Fairness(const puzzle::LevelProperties& level, const engine::Bitmap& picture);

    /// No piece is a blank patch or reaches off the board, and no two have the same shape and nearly the same pixels.
    bool IsFair(std::vector<Cells> pieces) const;

    /// Whether the piece shows too little to tell where it belongs: too little that differs from its mean colour,
    /// or too few edges. All its cells must lie on the board.
    bool IsBlank(const Cells& piece) const;

    /// The share of the spots looked at on the piece that lie on a visible edge.
    float EdgeShare(const Cells& piece) const;

private:
    struct Edges {
        float spots = 0;
        float onEdge = 0;
    };

    const std::vector<engine::Vec3>& GetSamples(engine::Vec2i cell) const {
        return m_samples[cell.x + m_board.width() * cell.y];
    }
    bool AreTwins(const Cells& a, const Cells& b) const;

    puzzle::BoardProperties m_board;
    /// For each cell, the colours (0 to 255) at the same spots in it.
    std::vector<std::vector<engine::Vec3>> m_samples;
    std::vector<Edges> m_edges;
};

/// The first of a level's pieces that lies on its board and shows too little of the picture to be placed, if any.
std::optional<std::size_t> FindBlankPiece(const puzzle::LevelProperties& level, const engine::Bitmap& picture);

} // namespace content
