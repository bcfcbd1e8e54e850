/*
 * Covers the level outside ordinary play: its clock, a picture that is absent, the driver's own
 * commands and the picture loaders. The clock test runs in a whole test game because it needs
 * popups, while the others use the small table. Commands go through drive::Execute, whose JSON
 * reply holds either a result or an error text.
 */
#include "drive/Protocol.h"
#include "engine/io/ImageCodec.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "puzzle/PuzzleTable.h"
#include "support/LogWatch.h"
#include "support/TestGame.h"
#include "ui/menus/PopupManager.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace puzzle;

namespace {

TEST(Level, PlayTimeIgnoresTheTimeScaleAndStopsBehindAPopup) {
    support::TestGame game({.consentGranted = false});
    auto& level = Instantiate<Level>("Prefabs/Game/Level", game.runtime().scene().root());
    level.Init();
    level.Load(SampleLevel(), {});
    game.runtime().SetTimeScale(0);
    game.Wait(2);
    ui::PopupManager::instance().Show("settings");
    game.Wait(2);
    // Only the first wait counts. It passes although game time stands still, and the second is
    // spent behind the popup.
    EXPECT_NEAR(level.stats().duration, 2, 0.01f);
}

TEST(Level, CanBeWonWithoutItsPicture) {
    PuzzleTable table;
    table.Open();
    LevelProperties level = SampleLevel();
    // The path names no file in the bundle, so the level has no picture, yet winning it must still
    // earn its star.
    level.image = {"Missing", {}, {0, 0}};
    table.level().Load(level, {});
    EXPECT_FALSE(table.level().picture());
    table.Solve();
    EXPECT_EQ(table.player().stars(), 1);
}

TEST(Level, TheDriverSolvesItOrSaysWhatIsInTheWay) {
    PuzzleTable table;
    table.Open(1);
    // Cell {0, 1} is the middle one of piece 0, so the solver is stopped at its first piece.
    // Resetting sends the decoy home and clears the way.
    table.DragPiece(DECOY, {0, 1});
    EXPECT_EQ(drive::Execute(table, "solve")["error"], "could not place Piece 0");
    table.level().Reset();
    EXPECT_EQ(drive::Execute(table, "solve")["ok"], true);

    const Json state = drive::Execute(table, "state");
    // The state counts levels from zero, so the second level is 1.
    EXPECT_EQ(Json({state["mode"], state["world"], state["level"], state["stars"]}), Json({"basic", "first", 1, 1}));
}

TEST(Level, ItsPictureLoadersGiveNothingForWhatIsMissingOrDamaged) {
    support::ExpectWarning("Could not load a picture");
    PuzzleTable table;
    // Unequal sides would show up a width and height that had been swapped.
    table.WriteResource("Levels/Good.bytes", EncodeWebpLossless(Bitmap(3, 2, WHITE)));
    table.WriteResource("Levels/Bad.bytes", "12345");
    EXPECT_EQ(Level::LoadImageFromResources("Levels/Good")->size(), Vec2i(3, 2));

    std::size_t size = 0;
    EXPECT_FALSE(Level::LoadImageFromResources("Levels/Bad", &size));
    // The size is that of the file, reported even though its five bytes cannot be decoded.
    EXPECT_EQ(size, 5u);
    EXPECT_FALSE(Level::LoadImageFromDisk("/nowhere/Picture.bytes", &size));
    // The variable still held 5, so a missing file has to set it to zero and not leave it alone.
    EXPECT_EQ(size, 0u);
}

} // namespace
