#include "drive/Driver.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/Scene.h"
#include "puzzle/board/Board.h"
#include "puzzle/level/Level.h"
#include "puzzle/pieces/Piece.h"

#include <fmt/ranges.h>

#include <stdexcept>

// The part of the driver that knows the puzzle.
namespace drive {

using namespace engine;
using puzzle::Level;
using puzzle::Piece;

namespace {

constexpr double SETTLE_TIMEOUT = 3;
constexpr float DETOUR = 2 * PointerRouter::DEFAULT_DRAG_THRESHOLD;

/// Waits out the level's entrance and the pieces' flights.
Level& SettledLevel(Driver& driver) {
    const Ref<Level> level = driver.runtime().scene().FindFirst<Level>();
    if (!level)
        throw std::runtime_error("no level is showing");
    const auto flying = [](const Ref<Piece>& piece) { return piece->state() == Piece::State::MOVING_TO_PALETTE; };
    driver.WaitUntil([&] { return level->interactable() && std::ranges::none_of(level->pieces(), flying); },
                     "the level to be in play", SETTLE_TIMEOUT);
    return *level;
}

/// The middle of the piece's first cell, once nothing, such as a fading screen, covers it.
Vec2 GripOf(Driver& driver, const Piece& piece) {
    const auto reachable = [&] {
        const SceneObject* hit = driver.runtime().canvas().HitTest(piece.object().worldPosition());
        return hit && hit->IsWithin(piece.object());
    };
    driver.WaitUntil(reachable, piece.object().name() + " to be uncovered", SETTLE_TIMEOUT);
    return piece.object().worldPosition();
}

bool IsMisplaced(const Piece& piece) {
    return !piece.fake() && !piece.isInCorrectPose();
}

} // namespace

void Driver::DragPiece(int index, Vec2i cell) {
    const Level& level = SettledLevel(*this);
    const Piece& piece = *level.pieces().at(static_cast<std::size_t>(index));
    const Vec2 from = GripOf(*this, piece);
    Press(from);
    // The piece has jumped up from the pointer, so only now is the way known.
    const Vec2 to = from + level.board().GetCellPosition(cell) - piece.object().worldPosition();
    // The jump may have taken it right to its place, and so short a drag would count as a tap.
    if (glm::distance(from, to) < DETOUR)
        MoveTo(from + Vec2(0, DETOUR));
    DragTo(to);
}

void Driver::Solve() {
    const std::vector<Ref<Piece>> pieces = SettledLevel(*this).pieces();
    // A tap sends a piece home, out of the way of the one that belongs there.
    for (const auto& piece : pieces) {
        if (IsMisplaced(*piece) && piece->onBoard())
            TapAt(GripOf(*this, *piece));
    }
    std::vector<std::string> leftOver;
    for (const auto& piece : pieces) {
        if (IsMisplaced(*piece))
            DragPiece(piece->index(), piece->properties().board);
        if (IsMisplaced(*piece))
            leftOver.push_back(piece->object().name());
    }
    if (!leftOver.empty())
        throw std::runtime_error(fmt::format("could not place {}", fmt::join(leftOver, ", ")));
}

} // namespace drive
