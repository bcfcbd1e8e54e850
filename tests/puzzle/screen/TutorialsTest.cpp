/*
 * Runs the tutorials and their overlay inside a game screen and checks what the player would meet:
 * which hand is showing, which buttons can be tapped and which state the lesson has reached.
 * LoadTutorial hangs a tutorial under the level area, after which the tests move pieces and let
 * time pass before they look again. The overlay test borrows a button from the screen, so it
 * records the button's place first and compares with it once another target takes over.
 */
#include "engine/text/Text.h"
#include "puzzle/screen/ScreenGame.h"
#include "puzzle/tutorials/DraggingTutorial.h"
#include "puzzle/tutorials/TutorialOverlay.h"
#include "puzzle/tutorials/TutorialRotations.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace puzzle;
using namespace support;

namespace {

constexpr Vec2 OFF_THE_BOARD{540, 20};

Tutorial* LoadTutorial(ScreenGame& game, std::string_view path) {
    return Tutorial::Load(path, game.Get("LevelArea"), game.the<Level>());
}

} // namespace

TEST(Tutorials, TheHandFollowsThePlayerForwardAndBack) {
    using State = DraggingTutorial::State;
    for (const bool basic : {true, false}) {
        ScreenGame game(3);
        LoadTutorial(game, basic ? "Prefabs/Tutorials/Basic" : "Prefabs/Tutorials/Decoy");
        // Waits a second of game time before reading, so that the lesson has had frames in which
        // to notice the last move.
        const auto state = [&] {
            game.Wait(1);
            return game.the<DraggingTutorial>().state();
        };
        EXPECT_EQ(state(), State::HAND_DRAGGING_ANIMATION_0);
        game.Place(1);
        EXPECT_EQ(state(), State::HAND_DRAGGING_ANIMATION_0) << "the wrong piece";
        game.Place(0);
        EXPECT_EQ(state(), State::HAND_DRAGGING_ANIMATION_1);

        // Piece 2 is held but not placed: the hand goes away during the drag, and letting go off
        // the board leaves the lesson where it was.
        game.Press(game.piece(2).object().worldPosition());
        game.MoveTo(OFF_THE_BOARD);
        EXPECT_FALSE(game.Find("HandAnimation"));
        game.Release();
        EXPECT_EQ(state(), State::HAND_DRAGGING_ANIMATION_1);

        game.Drag(game.piece(1).object().worldPosition(), OFF_THE_BOARD);
        EXPECT_EQ(state(), State::HAND_DRAGGING_ANIMATION_0) << "a piece was taken off";
        game.Tap("ButtonReset");
        game.Place(0);
        game.Place(1);
        EXPECT_EQ(state(), State::DONE);
        // After DONE the two prefabs part ways: a reset starts Basic again from its first hand,
        // while Decoy stays finished.
        game.Tap("ButtonReset");
        EXPECT_EQ(state(), basic ? State::HAND_DRAGGING_ANIMATION_0 : State::DONE);
    }
}

TEST(Tutorials, TheDraggingLessonsShowNoTextOnTheHandsWay) {
    for (const auto path : {"Prefabs/Tutorials/Basic", "Prefabs/Tutorials/Decoy"}) {
        ScreenGame game(3);
        Tutorial* tutorial = LoadTutorial(game, path);
        game.Wait(1);
        for (const Text* label : tutorial->object().GetComponentsInChildren<Text>())
            EXPECT_EQ(label->alpha(), 0) << path << ": " << label->object().path();
    }
}

TEST(Tutorials, TheRotationLessonAsksForATapUntilThePieceIsTurnedRight) {
    ScreenGame game(3);
    LoadTutorial(game, "Prefabs/Tutorials/Rotations");
    game.Drag(game.piece(0).object().worldPosition(), OFF_THE_BOARD);
    game.Wait(1);
    // The hand reaches the slot through its parents' transforms, so it may differ from it in the last bit.
    EXPECT_LT(glm::distance(game.Get("HandTappingContainer").worldPosition(), game.the<Level>().GetPalettePosition(0)),
              0.01f);

    // Raised directly, so the change from tapping to dragging hangs on OnRotated and not on a real
    // tap.
    Piece::events().OnRotated.Raise(game.piece(0), true);
    EXPECT_FALSE(game.Find("HandTappingContainer"));
    EXPECT_TRUE(game.Find("HandDraggingAnimation"));
    game.Place(0);
    EXPECT_EQ(game.the<TutorialRotations>().state(), TutorialRotations::State::DONE);
}

TEST(Tutorials, APathThatNamesNoTutorialIsLoggedAndTheLevelPlaysWithoutIt) {
    ScreenGame game(1);
    for (const std::string path :
         {"Prefabs/Tutorials/Lost", "Prefabs/Tutorials/Hand", "Prefabs/Tutorials/../Scenes/Main"}) {
        ExpectWarning("Could not load the tutorial '" + path);
        EXPECT_FALSE(LoadTutorial(game, path));
    }
    WinLevel(game);
    // The single child shows that the three failed loads left nothing behind in the level area.
    EXPECT_EQ(game.Get("LevelArea").children().size(), 1);
}

TEST(TutorialOverlay, LeavesOnlyItsObjectInReachAndAlwaysPutsItBack) {
    ScreenGame game(1);
    auto& overlay = game.the<TutorialOverlay>();
    SceneObject& reset = game.Get("ButtonReset");
    const auto place = [&] { return std::tuple(reset.parent(), reset.siblingIndex(), reset.worldRect()); };
    const auto home = place();

    overlay.Show(reset, {.handOffset = {30, -20}, .useProxy = true});
    game.Wait(2);
    EXPECT_TRUE(game.CanTap("ButtonReset"));
    EXPECT_FALSE(game.CanTap("ButtonSettings"));
    EXPECT_LT(glm::distance(game.Get("TutorialOverlay/Hand").worldPosition(), reset.worldPosition() + Vec2(30, -20)),
              1);

    // No Hide comes between the two shows: changing targets must itself return the reset button to
    // its parent, sibling index and rectangle. With no appearing time, one step is enough.
    overlay.Show(game.Get("ButtonSettings"), {.appearingDuration = 0});
    game.Step();
    EXPECT_EQ(place(), home);
    EXPECT_FALSE(game.CanTap("ButtonReset"));

    overlay.Hide(0.2f);
    game.Wait(0.3);
    EXPECT_TRUE(game.CanTap("TopBar/ButtonSettings"));
    EXPECT_FALSE(game.Find("TutorialOverlayLayoutProxy"));
}
