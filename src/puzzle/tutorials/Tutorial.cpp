/*
 * Creates a lesson from its template path and gives lessons a common way to move the hand. Load()
 * turns each standard exception into a warning and a null result, so a level can go on without its
 * lesson. The hand's path runs from a piece's palette position to its board position.
 */
#include "puzzle/tutorials/Tutorial.h"

#include "engine/io/Files.h"
#include "engine/templates/Instantiate.h"
#include "puzzle/level/Level.h"
#include "ui/tweens/Tweens.h"

namespace puzzle {

using namespace engine;
using namespace ui;

namespace {

constexpr std::string_view FOLDER = "Prefabs/Tutorials/";

} // namespace

Tutorial* Tutorial::Load(std::string_view path, SceneObject& parent, Level& level) {
    // Declared outside the try block so that a tutorial whose placement or Init() throws can still
    // be removed below.
    Ref<Tutorial> tutorial;
    try {
        // The path may come from a download, and merely making some templates replaces the game's managers.
        if (!path.starts_with(FOLDER) || !IsContainedPath(path))
            throw std::runtime_error(fmt::format("it is not in {}", FOLDER));
        tutorial = Instantiate<Tutorial>(path, parent);
        tutorial->object().SetPlacement(Placement::Stretched());
        tutorial->Init(level);
        return tutorial.get();
    } catch (const std::exception& error) {
        Log::Warning("Could not load the tutorial '{}': {}", path, error.what());
    }
    if (tutorial) {
        tutorial->object().SetActive(false);
        tutorial->object().Destroy();
    }
    return nullptr;
}

// The path is set before the tween plays, so the hand does not set out along an old one.
void Tutorial::Demonstrate(TweenPosition& hand, const Level& level, int pieceIndex) {
    Aim(hand, level, pieceIndex);
    hand.object().SetActive(true);
    hand.Play();
}

void Tutorial::Aim(TweenPosition& hand, const Level& level, int pieceIndex) {
    hand.SetFrom(level.GetPalettePosition(pieceIndex));
    hand.SetTo(level.GetBoardPosition(pieceIndex));
}

} // namespace puzzle
