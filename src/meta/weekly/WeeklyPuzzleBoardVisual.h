#pragma once

#include "engine/scene/Component.h"
#include "puzzle/records/WorldProperties.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
}

namespace meta {

class WeeklyPuzzlePieceVisual;

/// The framed board of a week's picture, with one region for each day. With its frame it is 1312 x 1238 units, and its
/// middle lies half a row below its origin.
class WeeklyPuzzleBoardVisual : public engine::Component {
public:
    /// Builds the regions, unless they are that world's already and `force` is off; null does nothing. Building reads
    /// the world's levels, which makes them the level manager's current ones; one that cannot be read leaves a gap.
    /// In editor mode every region shows the picture, in a coloured and numbered border.
    void Load(const puzzle::WorldProperties* world, bool editorMode = false, bool force = false);
    /// Gives each region the look that the calendar and the player's progress call for.
    void Refresh();

    void AnimateReveal(int index, bool activateNext, float delay);
    /// Melts the borders between the regions away.
    void AnimateCompletion();
    void SkipAnimation();
    /// The activation of the next region does not count.
    bool animating() const;

    const std::shared_ptr<engine::Material>& imageMaterial() const { return m_imageMaterial; }
    /// Null when there is no such region.
    WeeklyPuzzlePieceVisual* GetPiece(int index) const;

private:
    void CreateBackground();
    void CreatePieces();

    puzzle::WorldProperties m_world;
    bool m_editorMode = false;
    /// Only those whose levels could be read.
    std::vector<engine::Ref<WeeklyPuzzlePieceVisual>> m_pieces;
    std::shared_ptr<engine::Material> m_imageMaterial;
};

} // namespace meta
