#include "puzzle/tutorials/Tutorial.h"

#include "engine/templates/Instantiate.h"
#include "puzzle/level/Level.h"
#include "ui/tweens/Tweens.h"

namespace puzzle {

using namespace engine;
using namespace ui;

Tutorial* Tutorial::Load(std::string_view path, SceneObject& parent, Level& level) {
    Ref<Tutorial> tutorial;
    try {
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
