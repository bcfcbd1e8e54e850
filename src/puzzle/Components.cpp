/*
 * Enters the puzzle's component types into the engine's registry, each under a string name. The
 * whole job is one function that fills the registry it is given and keeps no state of its own, so
 * it must be called before anything looks these names up there.
 */
#include "puzzle/Components.h"

#include "engine/templates/ComponentRegistry.h"
#include "puzzle/board/Board.h"
#include "puzzle/board/Tile.h"
#include "puzzle/hints/HintPiece.h"
#include "puzzle/hints/Hints.h"
#include "puzzle/level/Level.h"
#include "puzzle/panels/CoinPrize.h"
#include "puzzle/panels/CoinRewardAnimation.h"
#include "puzzle/panels/GiftAnimation.h"
#include "puzzle/panels/GiftPanel.h"
#include "puzzle/panels/LevelCompleteButtons.h"
#include "puzzle/panels/LevelCompletePanel.h"
#include "puzzle/panels/MultiplierOffer.h"
#include "puzzle/panels/StarAnimation.h"
#include "puzzle/pieces/Palette.h"
#include "puzzle/pieces/PaletteSlot.h"
#include "puzzle/pieces/Piece.h"
#include "puzzle/screen/FreeHintTimer.h"
#include "puzzle/screen/GameHud.h"
#include "puzzle/screen/GameScreen.h"
#include "puzzle/screen/HintButton.h"
#include "puzzle/screen/HintButtonHighlight.h"
#include "puzzle/screen/IncorrectSolutionWarning.h"
#include "puzzle/tutorials/DraggingTutorial.h"
#include "puzzle/tutorials/TutorialOverlay.h"
#include "puzzle/tutorials/TutorialRotations.h"
#include "puzzle/worlds/DailyPuzzleManager.h"
#include "puzzle/worlds/LevelManager.h"

namespace puzzle {

// The type argument and the string are independent of each other: the compiler checks the first
// but not the second. Each string here equals its class name, so a renamed class needs a decision
// about its string, because whatever refers to the component by the old name will not follow. A
// new component needs its header above and a line here.
void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<Board>("Board");
    registry.Add<Tile>("Tile");
    registry.Add<HintPiece>("HintPiece");
    registry.Add<Hints>("Hints");
    registry.Add<Level>("Level");
    registry.Add<Palette>("Palette");
    registry.Add<PaletteSlot>("PaletteSlot");
    registry.Add<Piece>("Piece");
    registry.Add<DailyPuzzleManager>("DailyPuzzleManager");
    registry.Add<LevelManager>("LevelManager");
    registry.Add<CoinPrize>("CoinPrize");
    registry.Add<GiftAnimation>("GiftAnimation");
    registry.Add<GiftPanel>("GiftPanel");
    registry.Add<MultiplierOffer>("MultiplierOffer");
    registry.Add<TutorialOverlay>("TutorialOverlay");
    registry.Add<CoinRewardAnimation>("CoinRewardAnimation");
    registry.Add<LevelCompleteButtons>("LevelCompleteButtons");
    registry.Add<LevelCompletePanel>("LevelCompletePanel");
    registry.Add<StarAnimation>("StarAnimation");
    registry.Add<FreeHintTimer>("FreeHintTimer");
    registry.Add<GameHud>("GameHud");
    registry.Add<GameScreen>("GameScreen");
    registry.Add<HintButton>("HintButton");
    registry.Add<HintButtonHighlight>("HintButtonHighlight");
    registry.Add<IncorrectSolutionWarning>("IncorrectSolutionWarning");
    // This class and `TutorialFakePieces` have no header of their own name in the list above;
    // their declarations arrive through the other tutorial headers.
    registry.Add<TutorialBasicGameplay>("TutorialBasicGameplay");
    registry.Add<TutorialFakePieces>("TutorialFakePieces");
    registry.Add<TutorialRotations>("TutorialRotations");
}

} // namespace puzzle
